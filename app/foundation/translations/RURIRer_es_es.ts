<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>BridgeChipAccess</name>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only root and members of the group &quot;%3&quot; may open it. Add your user to that group and log in again:
sudo usermod -aG %3 %1</source>
        <translation>Su usuario %1 no puede abrir %2, el dispositivo a través del cual se accede al chip puente: solo root y los miembros del grupo «%3» pueden abrirlo. Añada su usuario a ese grupo y vuelva a iniciar sesión:
sudo usermod -aG %3 %1</translation>
    </message>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open it. Make sure your user may open the /dev/sg devices.</source>
        <translation>Su usuario %1 no puede abrir %2, el dispositivo a través del cual se accede al chip puente: solo %3 puede abrirlo. Asegúrese de que su usuario puede abrir los dispositivos /dev/sg.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure. %1</source>
        <translation>Zelk Halvenor no puede acceder a los chips puente de la caja. %1</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not usable. Load the &quot;sg&quot; kernel module and make sure your user may open the /dev/sg devices.</source>
        <translation>Zelk Halvenor no puede acceder a los chips puente de la caja: el controlador SCSI genérico (sg) no está disponible. Cargue el módulo del kernel «sg» y asegúrese de que su usuario puede abrir los dispositivos /dev/sg.</translation>
    </message>
</context>
<context>
    <name>BuzzerSetting</name>
    <message>
        <source>%1 refused the new audio alert setting.</source>
        <translation>%1 rechazó el nuevo ajuste de las alertas sonoras.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>To configure audio alerts on this screen, the device&apos;s hardware audio alert switch must be set to &quot;On&quot;.</source>
        <translation>Para configurar las alertas sonoras en esta pantalla, el interruptor de alerta sonora del dispositivo debe estar en «On».</translation>
    </message>
    <message>
        <source>Turn audio alerts on or off.</source>
        <translation>Activa o desactiva las alertas sonoras.</translation>
    </message>
    <message>
        <source>Edit Audio Alert Settings</source>
        <translation>Editar alertas sonoras</translation>
    </message>
</context>
<context>
    <name>CTDetector</name>
    <message>
        <source>Two devices answer as one enclosure</source>
        <translation>Dos dispositivos responden como una sola caja</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (MAC address %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Un dispositivo en el enlace de red %1 responde con la identidad (dirección MAC %2) de la caja del enlace de red %3. Zelk Halvenor se queda con la caja de %3 y no toma ese dispositivo por ella. Compruebe qué está conectado a %1.</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (serial number %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Un dispositivo en el enlace de red %1 responde con la identidad (número de serie %2) de la caja del enlace de red %3. Zelk Halvenor se queda con la caja de %3 y no toma ese dispositivo por ella. Compruebe qué está conectado a %1.</translation>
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
        <translation>Grupo RAID</translation>
    </message>
</context>
<context>
    <name>CheckUpdateWorker</name>
    <message>
        <source>Plain HTTP is only used with this computer.</source>
        <translation>HTTP sin cifrar solo se usa con este equipo.</translation>
    </message>
    <message>
        <source>No update server is configured.</source>
        <translation>No hay ningún servidor de actualizaciones configurado.</translation>
    </message>
    <message numerus="yes">
        <source>The answer is larger than %n byte(s).</source>
        <translation>
            <numerusform>La respuesta supera %n byte.</numerusform>
            <numerusform>La respuesta supera %n bytes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateRAID</name>
    <message>
        <source>Single can be selected when there is only one disk. Single mode is not RAID and does not provide any disk failure protection.
This RAID type should be paired with a data backup plan.</source>
        <translation>Disco único se puede seleccionar cuando solo hay un disco. El modo Disco único no es RAID y no protege frente a fallos de disco.
Este tipo de RAID debe combinarse con un plan de copias de seguridad.</translation>
    </message>
    <message>
        <source>RAID 0 can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection.</source>
        <translation>RAID 0 se puede seleccionar con dos o más discos. Permite usar toda la capacidad de los discos, pero no protege frente a fallos de disco.</translation>
    </message>
    <message>
        <source>RAID 1 can be selected when two disks are available. It protects against one disk failure.
RAID 1 should be used when only two disks are available.</source>
        <translation>RAID 1 se puede seleccionar con dos discos. Protege frente al fallo de un disco.
Use RAID 1 cuando solo haya dos discos disponibles.</translation>
    </message>
    <message>
        <source>JBOD can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection or performance benefits.</source>
        <translation>JBOD se puede seleccionar con dos o más discos. Permite usar toda la capacidad de los discos, pero no protege frente a fallos de disco ni mejora el rendimiento.</translation>
    </message>
    <message>
        <source>RAID 5 can be selected when three disks are available. It protects against one disk failure.
RAID 5 is recommended for backups. It combines disk failure protection with high capacity and read performance.</source>
        <translation>RAID 5 se puede seleccionar con tres discos. Protege frente al fallo de un disco.
RAID 5 se recomienda para copias de seguridad. Combina protección frente a fallos con gran capacidad y buen rendimiento de lectura.</translation>
    </message>
    <message>
        <source>RAID 6 can be selected when four disks are available. It protects against two disks failures.
 RAID 6 is recommended for business and general storage use. It provided high disk failure protection and read performance.</source>
        <translation>RAID 6 se puede seleccionar con cuatro discos. Protege frente al fallo de dos discos.
 RAID 6 se recomienda para uso empresarial y almacenamiento general. Ofrece alta protección frente a fallos y buen rendimiento de lectura.</translation>
    </message>
    <message>
        <source>RAID 10 can be selected when 4 disks are available. Every two disks are paired using RAID 1 for failure protection.
RAID 10 is recommended for application or database storage. You will lose half of the total storage space in exchange for high failure protection with optimized write performance.</source>
        <translation>RAID 10 se puede seleccionar con 4 discos. Los discos se emparejan de dos en dos con RAID 1 para protegerlos frente a fallos.
RAID 10 se recomienda para aplicaciones o bases de datos. Pierde la mitad del espacio total a cambio de una alta protección frente a fallos y un rendimiento de escritura optimizado.</translation>
    </message>
    <message>
        <source>Select one disk</source>
        <translation>Seleccione un disco</translation>
    </message>
    <message>
        <source>Select at least 2 disks for JBOD</source>
        <translation>Seleccione al menos 2 discos para JBOD</translation>
    </message>
    <message>
        <source>Select at least 2 disks for RAID 0</source>
        <translation>Seleccione al menos 2 discos para RAID 0</translation>
    </message>
    <message>
        <source>Select 2 disks for RAID 1</source>
        <translation>Seleccione 2 discos para RAID 1</translation>
    </message>
    <message>
        <source>Select at least 3 disks for RAID 5</source>
        <translation>Seleccione al menos 3 discos para RAID 5</translation>
    </message>
    <message>
        <source>Select at least 4 disks for RAID 6</source>
        <translation>Seleccione al menos 4 discos para RAID 6</translation>
    </message>
    <message>
        <source>Select 4 disks for RAID 10</source>
        <translation>Seleccione 4 discos para RAID 10</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Seleccionar discos -----</translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation>Crear grupo RAID</translation>
    </message>
    <message>
        <source>There are not enough disks to create a RAID group. Add new disks to the enclosure and replace any abnormal disks.</source>
        <translation>No hay suficientes discos para crear un grupo RAID. Añada discos nuevos a la caja y sustituya los discos defectuosos.</translation>
    </message>
    <message>
        <source>You are only allowed to create one RAID group.</source>
        <translation>Solo se puede crear un grupo RAID.</translation>
    </message>
    <message>
        <source>RAID type:</source>
        <translation>Tipo de RAID:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>Discos:</translation>
    </message>
    <message>
        <source>Resync priority:</source>
        <translation>Prioridad de resincronización:</translation>
    </message>
    <message>
        <source>Spare Disk:</source>
        <translation>Disco de repuesto:</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning:</source>
        <translation>Sobreaprovisionamiento de SSD:</translation>
    </message>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Reserve espacio en los SSD para mejorar el rendimiento de escritura y la vida útil de los discos. Para más información, haga clic &lt;a href=%1&gt;aquí&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>SSD over provisioning is not supported when using RAID 0 or JBOD.</source>
        <translation>El sobreaprovisionamiento de SSD no es compatible con RAID 0 ni JBOD.</translation>
    </message>
    <message>
        <source>Reserved Space:</source>
        <translation>Espacio reservado:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Settings</source>
        <translation>Más información: ajustes del selector de modo</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Prioridad al servicio (velocidad baja)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Predeterminada (velocidad media)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Prioridad a la resincronización (velocidad alta)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>The valid range is 1-%1%. This value cannot be increased later.</source>
        <translation>El intervalo válido es 1-%1%. Este valor no se puede aumentar más adelante.</translation>
    </message>
    <message>
        <source>The spare disk will automatically replace a failed disk in the RAID group.</source>
        <translation>El disco de repuesto sustituirá automáticamente a un disco averiado del grupo RAID.</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Más información: posiciones del selector de modo</translation>
    </message>
    <message>
        <source>Not All Disks in the External RAID Enclosure are utilized</source>
        <translation>No se usan todos los discos de la caja RAID externa</translation>
    </message>
    <message>
        <source>One or more disks have not been selected to create an external RAID group. Those disks will be set as enclosure spares until further configuration and cannot be used independently. Would you like to continue?</source>
        <translation>Uno o varios discos no se han seleccionado para crear un grupo RAID externo. Hasta que se vuelvan a configurar, esos discos serán repuestos de la caja y no podrán usarse de forma independiente. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>After subtracting system reserved space, the selected disks can only provide %1 of storage space.</source>
        <translation>Tras descontar el espacio reservado del sistema, los discos seleccionados solo ofrecen %1 de almacenamiento.</translation>
    </message>
    <message>
        <source>The estimated capacity is smaller than the minimum allowable storage pool capacity (%1). Please select another disk combination.</source>
        <translation>La capacidad estimada es inferior a la capacidad mínima permitida del grupo de almacenamiento (%1). Seleccione otra combinación de discos.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>All of the data on the selected disks will be deleted. Are you sure you want to continue?</source>
        <translation>Se eliminarán todos los datos de los discos seleccionados. ¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>Nivel de RAID</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Discos miembros</translation>
    </message>
    <message>
        <source>Resync Priority</source>
        <translation>Prioridad de resincronización</translation>
    </message>
    <message>
        <source>Spare Disk Information</source>
        <translation>Información de discos de repuesto</translation>
    </message>
    <message>
        <source>Spare Disks</source>
        <translation>Discos de repuesto</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning</source>
        <translation>Sobreaprovisionamiento de SSD</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Espacio reservado</translation>
    </message>
</context>
<context>
    <name>CreateRAIDPage</name>
    <message>
        <source>No RAID Groups</source>
        <translation>No hay grupos RAID</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>Grupo RAID</translation>
    </message>
</context>
<context>
    <name>CutChange</name>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure shows the new percentage.</source>
        <translation>Zelk Halvenor se cerró mientras se cambiaba el sobreaprovisionamiento de SSD del grupo RAID %2 en %1. Ahora que se ha vuelto a leer, la caja muestra el nuevo porcentaje.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure still shows the percentage it had. Please try again.</source>
        <translation>Zelk Halvenor se cerró mientras se cambiaba el sobreaprovisionamiento de SSD del grupo RAID %2 en %1. Ahora que se ha vuelto a leer, la caja sigue mostrando el porcentaje que tenía. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure shows the new spare disks.</source>
        <translation>Zelk Halvenor se cerró mientras se cambiaban los discos de reserva de %1. Ahora que se ha vuelto a leer, la caja muestra los nuevos discos de reserva.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>Zelk Halvenor se cerró mientras se cambiaban los discos de reserva de %1. Ahora que se ha vuelto a leer, la caja no muestra todos los cambios. Revise sus discos de reserva e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure shows the new setting.</source>
        <translation>Zelk Halvenor se cerró mientras se cambiaba el ajuste de las alertas sonoras de %1. Ahora que se ha vuelto a leer, la caja muestra el nuevo ajuste.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure still shows the setting it had. Please try again.</source>
        <translation>Zelk Halvenor se cerró mientras se cambiaba el ajuste de las alertas sonoras de %1. Ahora que se ha vuelto a leer, la caja sigue mostrando el ajuste que tenía. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure shows the new fan mode.</source>
        <translation>Zelk Halvenor se cerró mientras se cambiaba el modo del ventilador de %1. Ahora que se ha vuelto a leer, la caja muestra el nuevo modo del ventilador.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure still shows the fan mode it had. Please try again.</source>
        <translation>Zelk Halvenor se cerró mientras se cambiaba el modo del ventilador de %1. Ahora que se ha vuelto a leer, la caja sigue mostrando el modo del ventilador que tenía. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure shows the new threshold.</source>
        <translation>Zelk Halvenor se cerró mientras se cambiaba el umbral de advertencia de temperatura de %1. Ahora que se ha vuelto a leer, la caja muestra el nuevo umbral.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure still shows the threshold it had. Please try again.</source>
        <translation>Zelk Halvenor se cerró mientras se cambiaba el umbral de advertencia de temperatura de %1. Ahora que se ha vuelto a leer, la caja sigue mostrando el umbral que tenía. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure shows the new schedule.</source>
        <translation>Zelk Halvenor se cerró mientras se cambiaba la programación de la depuración de %1. Ahora que se ha vuelto a leer, la caja muestra la nueva programación.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure still shows the schedule it had. Please try again.</source>
        <translation>Zelk Halvenor se cerró mientras se cambiaba la programación de la depuración de %1. Ahora que se ha vuelto a leer, la caja sigue mostrando la programación que tenía. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the enclosure took them is not known: look at its settings.</source>
        <translation>Zelk Halvenor se cerró mientras aplicaba una nueva configuración a %1, que no respondía. No se sabe si la caja la aceptó: revise su configuración.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure shows its new name, %2.</source>
        <translation>Zelk Halvenor se cerró mientras se cambiaba el nombre de %1. Ahora que se ha vuelto a leer, la caja muestra su nombre nuevo, %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure still shows its old name. Please try again.</source>
        <translation>Zelk Halvenor se cerró mientras se cambiaba el nombre de %1. Ahora que se ha vuelto a leer, la caja sigue mostrando su nombre anterior. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure shows the new priority.</source>
        <translation>Zelk Halvenor se cerró mientras se cambiaba la prioridad de resincronización del grupo RAID %1 en %2. Ahora que se ha vuelto a leer, la caja muestra la prioridad nueva.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure still shows the priority it had. Please try again.</source>
        <translation>Zelk Halvenor se cerró mientras se cambiaba la prioridad de resincronización del grupo RAID %1 en %2. Ahora que se ha vuelto a leer, la caja sigue mostrando la prioridad que tenía. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made the change is not known: look at its RAID groups.</source>
        <translation>Zelk Halvenor se cerró mientras configuraba los grupos RAID de %1. No se sabe si la caja realizó el cambio: revise sus grupos RAID.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the expansion.</source>
        <translation>Zelk Halvenor se cerró mientras se ampliaba el grupo RAID %2 en %1. Ahora que se ha vuelto a leer, la caja muestra la ampliación.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor se cerró mientras se ampliaba el grupo RAID %2 en %1. Ahora que se ha vuelto a leer, la caja muestra el grupo RAID tal como estaba. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the migration.</source>
        <translation>Zelk Halvenor se cerró mientras se migraba el grupo RAID %2 en %1. Ahora que se ha vuelto a leer, la caja muestra la migración.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor se cerró mientras se migraba el grupo RAID %2 en %1. Ahora que se ha vuelto a leer, la caja muestra el grupo RAID tal como estaba. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows the new RAID group.</source>
        <translation>El servicio Zelk Halvenor se detuvo mientras se creaba el grupo RAID en %1. Ahora que vuelve a funcionar, la caja muestra el nuevo grupo RAID.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>El servicio Zelk Halvenor se detuvo mientras se creaba el grupo RAID en %1. Ahora que vuelve a funcionar, la caja no muestra ningún grupo RAID nuevo. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows the new RAID group.</source>
        <translation>%1 vuelve a estar conectado y muestra el nuevo grupo RAID.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 vuelve a estar conectado y no muestra ningún grupo RAID nuevo. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new RAID group.</source>
        <translation>%1 vuelve a responder y muestra el nuevo grupo RAID.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 vuelve a responder y no muestra ningún grupo RAID nuevo. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows the new RAID group.</source>
        <translation>Zelk Halvenor se cerró mientras se creaba el grupo RAID en %1. Ahora que se ha vuelto a leer, la caja muestra el nuevo grupo RAID.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Zelk Halvenor se cerró mientras se creaba el grupo RAID en %1. Ahora que se ha vuelto a leer, la caja no muestra ningún grupo RAID nuevo. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure shows that the RAID group was removed.</source>
        <translation>El servicio Zelk Halvenor se detuvo mientras se eliminaba el grupo RAID de %1. Ahora que vuelve a funcionar, la caja muestra que el grupo RAID se eliminó.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>El servicio Zelk Halvenor se detuvo mientras se eliminaba el grupo RAID de %1. Ahora que vuelve a funcionar, la caja sigue mostrando el grupo RAID. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows that the RAID group was removed.</source>
        <translation>%1 vuelve a estar conectado y muestra que el grupo RAID se ha eliminado.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 vuelve a estar conectado y sigue mostrando el grupo RAID. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows that the RAID group was removed.</source>
        <translation>%1 vuelve a responder y muestra que el grupo RAID se ha eliminado.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 vuelve a responder y sigue mostrando el grupo RAID. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure shows that the RAID group was removed.</source>
        <translation>Zelk Halvenor se cerró mientras se eliminaba el grupo RAID de %1. Ahora que se ha vuelto a leer, la caja muestra que el grupo RAID se eliminó.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Zelk Halvenor se cerró mientras se eliminaba el grupo RAID de %1. Ahora que se ha vuelto a leer, la caja sigue mostrando el grupo RAID. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it took the new settings is not known: look at its settings.</source>
        <translation>%1 vuelve a responder, pero no se sabe si aceptó la nueva configuración: revise su configuración.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it made the change is not known: look at its RAID groups.</source>
        <translation>%1 vuelve a responder, pero no se sabe si realizó el cambio: revise sus grupos RAID.</translation>
    </message>
    <message>
        <source>%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the enclosure answers again.</source>
        <translation>%1 no respondió, por lo que aún no se sabe si realizó el cambio. Se le informará aquí en cuanto la caja vuelva a responder.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows its new name, %2.</source>
        <translation>%1 vuelve a responder y muestra su nombre nuevo, %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows its old name. Please try again.</source>
        <translation>%1 vuelve a responder y sigue mostrando su nombre anterior. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%2 answers again, and it shows the new resync priority of RAID Group %1.</source>
        <translation>%2 vuelve a responder y muestra la nueva prioridad de resincronización del grupo RAID %1.</translation>
    </message>
    <message>
        <source>%2 answers again, and it still shows the resync priority RAID Group %1 had. Please try again.</source>
        <translation>%2 vuelve a responder y sigue mostrando la prioridad de resincronización que tenía el grupo RAID %1. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2.</source>
        <translation>%1 vuelve a responder y muestra el nuevo sobreaprovisionamiento de SSD del grupo RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 had. Please try again.</source>
        <translation>%1 vuelve a responder y sigue mostrando el sobreaprovisionamiento de SSD que tenía el grupo RAID %2. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows RAID Group %2 as it was. Please try again.</source>
        <translation>%1 vuelve a responder y muestra el grupo RAID %2 tal como estaba. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the expansion of RAID Group %2.</source>
        <translation>%1 vuelve a responder y muestra la ampliación del grupo RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the migration of RAID Group %2.</source>
        <translation>%1 vuelve a responder y muestra la migración del grupo RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new spare disks.</source>
        <translation>%1 vuelve a responder y muestra los nuevos discos de reserva.</translation>
    </message>
    <message>
        <source>%1 answers again, and it does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>%1 vuelve a responder, pero no muestra todos los cambios. Revise sus discos de reserva e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new setting.</source>
        <translation>%1 vuelve a responder y muestra el ajuste nuevo.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the setting it had. Please try again.</source>
        <translation>%1 vuelve a responder y sigue mostrando el ajuste que tenía. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>DeviceNaming</name>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Nombre del dispositivo:</translation>
    </message>
    <message>
        <source>Give the device a custom name to help identify it more easily.</source>
        <translation>Asigne un nombre personalizado al dispositivo para identificarlo con más facilidad.</translation>
    </message>
    <message>
        <source>The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, - (hyphen).</source>
        <translation>El nombre debe tener entre 1 y 14 caracteres de estos grupos: A-Z, a-z, 0-9, - (guion).</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Cambiar nombre del dispositivo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure could not be reached.</source>
        <translation>El nombre de %1 no se ha cambiado porque no se ha podido establecer contacto con la caja.</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure refused the new name.</source>
        <translation>El nombre de %1 no se ha cambiado porque la caja ha rechazado el nuevo nombre.</translation>
    </message>
</context>
<context>
    <name>DiskComboBox</name>
    <message>
        <source>Capacity: %1</source>
        <translation>Capacidad: %1</translation>
    </message>
    <message>
        <source>SSDs and HDDs can not be used in the same RAID group</source>
        <translation>No se pueden usar SSD y HDD en el mismo grupo RAID</translation>
    </message>
    <message>
        <source>A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect the disks.</source>
        <translation>Un grupo RAID solo puede contener discos del mismo tipo (todos HDD o todos SSD). Vuelva a seleccionar los discos.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source> (Capacity: %1)</source>
        <translation> (Capacidad: %1)</translation>
    </message>
</context>
<context>
    <name>DiskDetailsPanel</name>
    <message>
        <source>Good</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>Información S.M.A.R.T.:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacidad:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Tipo de bus:</translation>
    </message>
    <message>
        <source>Power-on hours:</source>
        <translation>Horas de funcionamiento:</translation>
    </message>
    <message>
        <source>Total host writes:</source>
        <translation>Escrituras totales del host:</translation>
    </message>
    <message>
        <source>Total NAND writes:</source>
        <translation>Escrituras NAND totales:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Vida útil restante estimada:</translation>
    </message>
    <message>
        <source>SSD Trim:</source>
        <translation>SSD Trim:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Más información</translation>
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
        <translation>Fabricante / Modelo</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacidad</translation>
    </message>
    <message>
        <source>RAID Group / Spare</source>
        <translation>Grupo RAID / Repuesto</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>All disks</source>
        <translation>Todos los discos</translation>
    </message>
    <message>
        <source>Disks installed: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</source>
        <translation>Discos instalados: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</translation>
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
        <translation>Hay un adaptador RAID externo PXA instalado en el siguiente dispositivo RAID de Zelk:
Dispositivo: %1 (%2)
Disco: %3
Esta configuración no es compatible. El adaptador RAID PXA debe instalarse en un ordenador o NAS.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Configuración de dispositivo RAID externo incompatible</translation>
    </message>
    <message>
        <source>Scan Disks for Bad Blocks</source>
        <translation>Buscar bloques defectuosos en los discos</translation>
    </message>
    <message>
        <source>Are you sure you want to stop scanning disks for bad blocks?</source>
        <translation>¿Seguro que desea detener la búsqueda de bloques defectuosos?</translation>
    </message>
    <message>
        <source>This might take a long time. Continue?</source>
        <translation>Esto puede tardar mucho. ¿Continuar?</translation>
    </message>
    <message>
        <source>Enable SSD Trim?</source>
        <translation>¿Activar SSD Trim?</translation>
    </message>
    <message>
        <source>SSD Trim has been enabled.</source>
        <translation>Se ha activado SSD Trim.</translation>
    </message>
    <message>
        <source>Estimated remaining life is a manufacturer-specific value calculated by the disk&apos;s firmware. When the value reaches 0, you should replace the disk.

This information is only available for SSDs.</source>
        <translation>La vida útil restante estimada es un valor propio del fabricante que calcula el firmware del disco. Cuando llegue a 0, debe sustituir el disco.

Esta información solo está disponible para SSD.</translation>
    </message>
    <message>
        <source>SSD Trim cleans deleted data blocks on the disk to maintain SSD write performance.</source>
        <translation>SSD Trim limpia los bloques de datos eliminados del disco para mantener el rendimiento de escritura del SSD.</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>Detener búsqueda</translation>
    </message>
    <message>
        <source>Scan for Bad Blocks</source>
        <translation>Buscar bloques defectuosos</translation>
    </message>
    <message numerus="yes">
        <source>S.M.A.R.T. polling time: %n minute(s)</source>
        <translation>
            <numerusform>Intervalo de sondeo S.M.A.R.T.: %n minuto</numerusform>
            <numerusform>Intervalo de sondeo S.M.A.R.T.: %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>Grupo RAID %1</translation>
    </message>
    <message>
        <source>Dedicated Spare</source>
        <translation>Repuesto dedicado</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Repuesto de la caja</translation>
    </message>
    <message>
        <source>Disk %1
%2</source>
        <translation>Disco %1
%2</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Buscando bloques defectuosos...(%1%)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>power-on time: days, hours</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>Intervalo de sondeo S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Discos</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Deseleccionar</translation>
    </message>
    <message>
        <source>%1 - %2 %3 of %4</source>
        <translation>%1 - %2 %3 de %4</translation>
    </message>
</context>
<context>
    <name>DownloadAPP</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>The download stalled.</source>
        <translation>La descarga se ha detenido.</translation>
    </message>
    <message>
        <source>The download address does not name a file this program can use.</source>
        <translation>La dirección de descarga no apunta a un archivo que este programa pueda usar.</translation>
    </message>
    <message>
        <source>Downloads use HTTPS.</source>
        <translation>Las descargas usan HTTPS.</translation>
    </message>
    <message>
        <source>Could not write into %1.</source>
        <translation>No se pudo escribir en %1.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Se canceló la descarga.</translation>
    </message>
    <message>
        <source>Could not write the downloaded file.</source>
        <translation>No se pudo escribir el archivo descargado.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>El servidor respondió %1.</translation>
    </message>
    <message>
        <source>The downloaded file has the wrong size.</source>
        <translation>El archivo descargado tiene un tamaño incorrecto.</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>El archivo descargado está dañado.</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>No se pudo guardar %1.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the file is larger than %1, and no package is that large.</source>
        <translation>La descarga se detuvo y se eliminó el archivo parcial: el archivo ocupa más de %1 y ningún paquete es tan grande.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the server sent more than the length it announced.</source>
        <translation>La descarga se detuvo y se eliminó el archivo parcial: el servidor envió más datos de los que había anunciado.</translation>
    </message>
    <message>
        <source>The server sent the file in an encoding that was not asked for (%1).</source>
        <translation>El servidor envió el archivo en una codificación que no se había solicitado (%1).</translation>
    </message>
</context>
<context>
    <name>EnclosurePicture</name>
    <message>
        <source>Disk %1: Error</source>
        <translation>Disco %1: error</translation>
    </message>
    <message>
        <source>Disk %1: Warning</source>
        <translation>Disco %1: advertencia</translation>
    </message>
    <message>
        <source>Disk %1: Good</source>
        <translation>Disco %1: correcto</translation>
    </message>
    <message>
        <source>Disk %1: Empty</source>
        <translation>Disco %1: vacío</translation>
    </message>
    <message>
        <source>Disk Slots</source>
        <translation>Bahías de disco</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Enclosure Information</source>
        <translation>Información de la caja</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation>Registros del sistema</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>No hay datos que mostrar</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>elementos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Display item: %1-%2, Total: %3</source>
        <translation>Elementos: %1-%2; total: %3</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation>No se pudo guardar el registro de eventos en %1.
%2</translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation>No se pudieron borrar los registros del sistema.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Palabra clave</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>FWInfoPage</name>
    <message>
        <source>Unable to retrieve the latest firmware version.</source>
        <translation>No se puede obtener la versión más reciente del firmware.</translation>
    </message>
    <message>
        <source>Unable to check for firmware updates. No network connection is available.</source>
        <translation>No se pueden buscar actualizaciones de firmware. No hay conexión de red disponible.</translation>
    </message>
    <message>
        <source>Connect to the Internet to check for the latest firmware, or manually update using a local file.</source>
        <translation>Conéctese a Internet para buscar el firmware más reciente o actualice manualmente con un archivo local.</translation>
    </message>
    <message>
        <source>New firmware is available.</source>
        <translation>Hay un firmware nuevo disponible.</translation>
    </message>
    <message>
        <source>Unmount Volumes and Restart Enclosure to Finish the Update</source>
        <translation>Desmonte los volúmenes y reinicie la caja para terminar la actualización</translation>
    </message>
    <message>
        <source>Checking the latest firmware version...</source>
        <translation>Comprobando la versión más reciente del firmware...</translation>
    </message>
    <message>
        <source>The latest firmware version is installed.</source>
        <translation>Está instalada la versión más reciente del firmware.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Versión actual del firmware:</translation>
    </message>
    <message>
        <source>Latest firmware version:</source>
        <translation>Versión más reciente del firmware:</translation>
    </message>
    <message>
        <source>Update method:</source>
        <translation>Método de actualización:</translation>
    </message>
    <message>
        <source>Automatically install the latest firmware version</source>
        <translation>Instalar automáticamente la versión más reciente del firmware</translation>
    </message>
    <message>
        <source>Select a local firmware file:</source>
        <translation>Seleccionar un archivo de firmware local:</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Download Debug Log</source>
        <translation>Descargar registro de depuración</translation>
    </message>
    <message>
        <source>Go to </source>
        <translation>Vaya a </translation>
    </message>
    <message>
        <source> to manually download firmware updates</source>
        <translation> para descargar manualmente las actualizaciones de firmware</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>Seleccionar archivo de firmware</translation>
    </message>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>Archivos de firmware (*.img)</translation>
    </message>
    <message>
        <source>Failed to open the firmware file.</source>
        <translation>No se pudo abrir el archivo de firmware.</translation>
    </message>
    <message>
        <source>Cannot downgrade firmware.</source>
        <translation>No se puede instalar una versión anterior del firmware.</translation>
    </message>
    <message>
        <source>The new firmware has been written to the enclosure. To start it, unmount all volumes and then restart the enclosure.</source>
        <translation>El nuevo firmware se ha escrito en la caja. Para iniciarlo, desmonte todos los volúmenes y reinicie la caja.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Firmware File</source>
        <translation>Archivo de firmware</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>No se pudo conectar con el servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>Update server: %1. You can update manually using a local file.</source>
        <translation>Servidor de actualizaciones: %1. Puede actualizar manualmente con un archivo local.</translation>
    </message>
    <message>
        <source>The installed firmware version could not be compared with the latest release.</source>
        <translation>No se pudo comparar la versión de firmware instalada con la última versión publicada.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; does not match the %2. Firmware files carry the name of the model they are for; use the file under the name it was published with.</source>
        <translation>El nombre de archivo «%1» no corresponde al %2. Los archivos de firmware llevan el nombre del modelo al que están destinados; use el archivo con el nombre con el que se publicó.</translation>
    </message>
    <message>
        <source>The downloaded firmware is not the latest release that the update server lists. Nothing was installed.</source>
        <translation>El firmware descargado no es la última versión que indica el servidor de actualizaciones. No se ha instalado nada.</translation>
    </message>
    <message>
        <source>This firmware file is for the %1 and cannot be installed on the %2. Nothing was sent to the enclosure.</source>
        <translation>Este archivo de firmware es para el %1 y no se puede instalar en el %2. No se ha enviado nada a la caja.</translation>
    </message>
    <message>
        <source>The installed firmware version cannot be read.</source>
        <translation>No se puede leer la versión del firmware instalado.</translation>
    </message>
    <message>
        <source>The latest firmware version could not be checked.</source>
        <translation>No se pudo comprobar la versión más reciente del firmware.</translation>
    </message>
    <message>
        <source>Check again, or update manually using a local file.</source>
        <translation>Vuelva a comprobarlo o actualice manualmente con un archivo local.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>The latest firmware version was not checked.</source>
        <translation>No se ha comprobado la versión más reciente del firmware.</translation>
    </message>
    <message>
        <source>Check now, or update manually using a local file.</source>
        <translation>Compruébelo ahora o actualice manualmente con un archivo local.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>The last firmware update of this enclosure did not finish.</source>
        <translation>La última actualización del firmware de esta caja no finalizó.</translation>
    </message>
    <message>
        <source>The enclosure was disconnected while its firmware was being updated. Update the firmware again.</source>
        <translation>La caja se desconectó mientras se actualizaba su firmware. Actualice el firmware de nuevo.</translation>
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
        <translation>Para más información, descargue la guía del usuario en %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Select an external RAID device model to view all of its Mode switch positions.</source>
        <translation>Seleccione un modelo de dispositivo RAID externo para ver todas las posiciones de su selector de modo.</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Posiciones del selector de modo</translation>
    </message>
</context>
<context>
    <name>FWUpdateRemind</name>
    <message>
        <source>The firmware that you are trying to install is older than the currently installed version. Downgrading the firmware might result in data loss or data corruption, and certain features might stop working.

Ensure to back up all data on the device before downgrading. Zelk is not responsible for any data loss or other damage that result from this action.</source>
        <translation>El firmware que intenta instalar es anterior a la versión instalada. Instalar una versión anterior puede provocar la pérdida o el daño de datos, y algunas funciones podrían dejar de funcionar.

Haga una copia de seguridad de todos los datos del dispositivo antes de continuar. Zelk no se hace responsable de la pérdida de datos ni de otros daños derivados de esta acción.</translation>
    </message>
    <message>
        <source>I have read the above and understand the risks of downgrading the firmware.</source>
        <translation>He leído lo anterior y entiendo los riesgos de instalar una versión anterior del firmware.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Firmware Downgrade Warning</source>
        <translation>Advertencia: versión anterior del firmware</translation>
    </message>
</context>
<context>
    <name>FanSetting</name>
    <message>
        <source>%1 refused the new fan mode.</source>
        <translation>%1 rechazó el nuevo modo del ventilador.</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Modo del ventilador:</translation>
    </message>
    <message>
        <source>When set to Auto, the fan speed changes automatically according to the internal temperature of the device.</source>
        <translation>En modo Auto, la velocidad del ventilador cambia automáticamente según la temperatura interna del dispositivo.</translation>
    </message>
    <message>
        <source>Configure Fan Mode</source>
        <translation>Configurar modo del ventilador</translation>
    </message>
</context>
<context>
    <name>GroupChangeRule</name>
    <message>
        <source>The RAID group is degraded: one of its disks is missing or has failed. Put a good disk in its place and wait until the group is rebuilt, then try again.</source>
        <translation>El grupo RAID está degradado: falta uno de sus discos o está averiado. Coloque un disco en buen estado en su lugar, espere a que el grupo se reconstruya y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.</source>
        <translation>El grupo RAID se está reconstruyendo. Espere a que termine la reconstrucción y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The RAID group has failed: it can no longer be changed.</source>
        <translation>El grupo RAID está averiado: ya no se puede cambiar.</translation>
    </message>
    <message>
        <source>A task associated with the selected RAID group is still running. Wait until the task has finished and try again.</source>
        <translation>Todavía hay una tarea en curso en el grupo RAID seleccionado. Espere a que termine e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the group takes no change until its state is known again.</source>
        <translation>La caja indica un estado del grupo RAID que Zelk Halvenor no conoce: el grupo no admite cambios hasta que su estado vuelva a conocerse.</translation>
    </message>
</context>
<context>
    <name>InfoPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>InitInfoPage</name>
    <message>
        <source>Device initialization might take a long time. Initialization time depends on the size of the installed disks.</source>
        <translation>La inicialización del dispositivo puede tardar mucho. El tiempo depende del tamaño de los discos instalados.</translation>
    </message>
    <message>
        <source>Some of the disks were previously installed in a KV-CT:
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>Algunos discos se instalaron anteriormente en un KV-CT:
- Haga clic en Inicializar dispositivo para restablecer los ajustes predeterminados del KV-CT y eliminar todos los datos de los discos.
- Haga clic en Restaurar configuración de almacenamiento para restaurar los ajustes de almacenamiento (no los del dispositivo) sin eliminar los datos de los discos.</translation>
    </message>
    <message>
        <source>Failed to initializing. Please try again.</source>
        <translation>No se pudo inicializar. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>No disks detected. Install one or more disks to initialize the device.</source>
        <translation>No se han detectado discos. Instale uno o varios discos para inicializar el dispositivo.</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Inicializar dispositivo</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Restaurar configuración de almacenamiento</translation>
    </message>
    <message>
        <source>Click Initialize Device to start using the %1.</source>
        <translation>Haga clic en Inicializar dispositivo para empezar a usar el %1.</translation>
    </message>
    <message>
        <source>Enclosure not initialized</source>
        <translation>Caja sin inicializar</translation>
    </message>
    <message>
        <source>%1 did not answer whether the storage configuration on its disks can be restored. Zelk Halvenor asks it again.
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>%1 no respondió si la configuración de almacenamiento de sus discos se puede restaurar. Zelk Halvenor vuelve a preguntar.
- Haga clic en Inicializar dispositivo para restablecer los ajustes predeterminados del KV-CT y eliminar todos los datos de los discos.
- Haga clic en Restaurar configuración de almacenamiento para restaurar los ajustes de almacenamiento (no los del dispositivo) sin eliminar los datos de los discos.</translation>
    </message>
</context>
<context>
    <name>KavoToolTip</name>
    <message>
        <source>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Learn more: Mode Switch Positions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Más información: posiciones del selector de modo&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>KavoToolTip2</name>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Manufacturer / Model:</source>
        <translation>Fabricante / Modelo:</translation>
    </message>
    <message>
        <source>Disk type:</source>
        <translation>Tipo de disco:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacidad:</translation>
    </message>
    <message>
        <source>RAID group:</source>
        <translation>Grupo RAID:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>Información S.M.A.R.T.:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Tipo de bus:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Vida útil restante estimada:</translation>
    </message>
    <message>
        <source>Disk %1 Information</source>
        <translation>Información del disco %1</translation>
    </message>
    <message>
        <source>&lt;u&gt;Error&lt;/u&gt;</source>
        <translation>&lt;u&gt;Error&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Warning&lt;/u&gt;</source>
        <translation>&lt;u&gt;Advertencia&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Good&lt;/u&gt;</source>
        <translation>&lt;u&gt;Correcto&lt;/u&gt;</translation>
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
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Enclosure health:</source>
        <translation>Estado de la caja:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>Enclosure model:</source>
        <translation>Modelo de caja:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Versión del firmware:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Tipo de bus:</translation>
    </message>
    <message>
        <source>System temperature:</source>
        <translation>Temperatura del sistema:</translation>
    </message>
    <message>
        <source>System fan speed:</source>
        <translation>Velocidad del ventilador del sistema:</translation>
    </message>
    <message>
        <source>System fan %1 speed:</source>
        <translation>Velocidad del ventilador del sistema %1:</translation>
    </message>
    <message>
        <source>CPU fan speed:</source>
        <translation>Velocidad del ventilador de la CPU:</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Modo del ventilador:</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>Información de %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Correcto</translation>
    </message>
</context>
<context>
    <name>LanguageSupport</name>
    <message>
        <source>English</source>
        <comment>native name of the language of this translation</comment>
        <translation>Español (España)</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale of this translation: language_TERRITORY, e.g. de_DE</comment>
        <translation>es_ES</translation>
    </message>
</context>
<context>
    <name>LicenseInfo</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>LocateNAS</name>
    <message>
        <source>Locating Enclosure</source>
        <translation>Localizando la caja</translation>
    </message>
    <message>
        <source>Locating %1 (Serial No. %2)...</source>
        <translation>Localizando %1 (n.º de serie %2)...</translation>
    </message>
    <message>
        <source>The drive LEDs will blink and the enclosure will beep until you press &quot;Stop&quot;.</source>
        <translation>Los LED de las unidades parpadearán y la caja emitirá pitidos hasta que pulse «Detener».</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Select device:</source>
        <translation>Seleccionar dispositivo:</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>Conexión %1</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>RAID Overview</source>
        <translation>Resumen de RAID</translation>
    </message>
    <message>
        <source>You can click &quot; + Storage&quot; to create a RAID group or format the individual disk to use as a storage space.</source>
        <translation>Haga clic en « + Storage» para crear un grupo RAID o formatear el disco individual como espacio de almacenamiento.</translation>
    </message>
    <message>
        <source>RAID
Configuration</source>
        <translation>Configuración
de RAID</translation>
    </message>
    <message>
        <source>Disk
Information</source>
        <translation>Información
de discos</translation>
    </message>
    <message>
        <source>Spare Disk
Settings</source>
        <translation>Discos de
repuesto</translation>
    </message>
    <message>
        <source>Firmware
Information</source>
        <translation>Información
de firmware</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Software de código abierto &amp;&amp; de terceros</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Inicio rápido</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Posiciones del selector de modo</translation>
    </message>
    <message>
        <source>Serial No.: %1</source>
        <translation>N.º de serie: %1</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 Grupo RAID %2</translation>
    </message>
    <message>
        <source>Disk Overview</source>
        <translation>Resumen de discos</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Disco individual %1</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Edit Alert</source>
        <translation>Editar alerta</translation>
    </message>
    <message>
        <source>Unmount Volumes</source>
        <translation>Desmontar volúmenes</translation>
    </message>
    <message>
        <source>About Zelk Halvenor</source>
        <translation>Acerca de Zelk Halvenor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Averiado</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Sin formato</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>No reconocido</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>The external RAID device contains two degraded RAID 1 groups. To rebuild one of the groups, disconnect the RAID device and then replace one of the drives with a new drive.</source>
        <translation>El dispositivo RAID externo contiene dos grupos RAID 1 degradados. Para reconstruir uno de ellos, desconecte el dispositivo RAID y sustituya una de las unidades por una nueva.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Si el dispositivo host deja de alimentar el %1, la reconstrucción de RAID se pausará hasta que se restablezca la alimentación.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>El %1 entrará en reposo y pausará la reconstrucción de RAID cuando se desconecte un cable USB de la caja o el equipo host entre en hibernación, espera o suspensión.
El %1 reanudará la reconstrucción de RAID al salir del reposo.</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>Reconstrucción de RAID</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>No responde</translation>
    </message>
</context>
<context>
    <name>MaintenanceStyle</name>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 Grupo RAID %2</translation>
    </message>
</context>
<context>
    <name>MessageBoxBase</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
</context>
<context>
    <name>NoDevicePage</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Software de código abierto &amp;&amp; de terceros</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Inicio rápido</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Posiciones del selector de modo</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>No se encontraron dispositivos</translation>
    </message>
    <message>
        <source>Ensure that the external storage device is powered on and connected to your computer. If your computer cannot detect the device, disconnect then reconnect the device to the computer. Alternatively, power off the device, disconnect then reconnect the power cord to the device, and power on the device again.</source>
        <translation>Asegúrese de que el dispositivo de almacenamiento externo está encendido y conectado al ordenador. Si el ordenador no detecta el dispositivo, desconéctelo y vuelva a conectarlo. También puede apagar el dispositivo, desconectar y volver a conectar el cable de alimentación y encenderlo de nuevo.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be reached. They are shown again as soon as the service runs again.</source>
        <translation>El servicio Zelk Halvenor se ha detenido, por lo que no se puede acceder a las cajas conectadas por USB. Volverán a mostrarse en cuanto el servicio vuelva a funcionar.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not create the connection for its service (%1), so enclosures connected by USB cannot be reached. Check that the service is installed and that you are a member of the group &quot;%2&quot; (log out and log in again after joining it), then restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor no ha podido crear la conexión para su servicio (%1), por lo que no se puede acceder a las cajas conectadas por USB. Compruebe que el servicio está instalado y que usted es miembro del grupo «%2» (cierre la sesión y vuelva a iniciarla después de unirse a él) y, a continuación, reinicie Zelk Halvenor.</translation>
    </message>
    <message>
        <source>Your user account may not use the Zelk Halvenor service, so enclosures connected by USB cannot be reached. Ask your administrator to add you to the group &quot;%1&quot;, then log out and log in again.</source>
        <translation>Su cuenta de usuario no puede usar el servicio de Zelk Halvenor, por lo que no se puede acceder a las cajas conectadas por USB. Pida a su administrador que le añada al grupo «%1» y, a continuación, cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <source>An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found over its network link: check that the Thunderbolt or USB network link to it is up, and that the firewall lets UDP port 8097 in on that link.</source>
        <translation>Una caja con su propio controlador (KV-514CT, KV-516CT, KV-518CT, KV-518DT) se detecta a través de su enlace de red: compruebe que el enlace de red Thunderbolt o USB con ella esté activo y que el cortafuegos permita la entrada por el puerto UDP 8097 en ese enlace.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service is in use by another user&apos;s Zelk Halvenor, so enclosures connected by USB cannot be reached for now. They are shown as soon as the service is free.</source>
        <translation>El servicio Zelk Halvenor está en uso por el Zelk Halvenor de otro usuario, por lo que por ahora no se puede acceder a las cajas conectadas por USB. Se mostrarán en cuanto el servicio quede libre.</translation>
    </message>
    <message>
        <source>A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, so it cannot be shown. %2</source>
        <translation>Una caja con su propio controlador responde en %1, pero rechaza la contraseña de Zelk Halvenor, por lo que no se puede mostrar. %2</translation>
    </message>
    <message>
        <source>Reading the enclosures connected by USB...</source>
        <translation>Leyendo las cajas conectadas por USB...</translation>
    </message>
</context>
<context>
    <name>OptionFailure</name>
    <message>
        <source>%1 could not be reached, so whether it took the new setting is not known.</source>
        <translation>No se pudo contactar con %1, por lo que no se sabe si aplicó el nuevo ajuste.</translation>
    </message>
</context>
<context>
    <name>PrioritySetting</name>
    <message>
        <source>Resync Priority</source>
        <translation>Prioridad de resincronización</translation>
    </message>
    <message>
        <source>Resync Priority:</source>
        <translation>Prioridad de resincronización:</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Prioridad al servicio (velocidad baja)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Predeterminada (velocidad media)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Prioridad a la resincronización (velocidad alta)</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure could not be reached.</source>
        <translation>La prioridad de resincronización del grupo RAID %1 en %2 no se ha cambiado porque no se ha podido establecer contacto con la caja.</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure refused the change.</source>
        <translation>La prioridad de resincronización del grupo RAID %1 en %2 no se ha cambiado porque la caja ha rechazado el cambio.</translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>No apague ni desconecte el dispositivo, no apague el equipo host ni salga de Zelk Halvenor hasta que termine el proceso.</translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation>Actualizando firmware...</translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation>Eliminando RAID...</translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation>Creando RAID...</translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>El proceso puede tardar según el tamaño del grupo RAID creado. No apague ni desconecte el dispositivo, no apague el equipo host ni salga de Zelk Halvenor hasta que termine el proceso.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inicializando...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Restaurando...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation>No se pudo inicializar el dispositivo</translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation>No se pudo restaurar la configuración de almacenamiento</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Restaurar configuración de almacenamiento</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Inicializar dispositivo</translation>
    </message>
    <message>
        <source>The firmware package does not fit %1, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>El paquete de firmware no es adecuado para %1, por lo que no se escribió nada. La caja conserva su firmware actual y se puede usar y reiniciar como antes.</translation>
    </message>
    <message>
        <source>%1 refused the firmware image, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>%1 rechazó la imagen de firmware, por lo que no se escribió nada. La caja conserva su firmware actual y se puede usar y reiniciar como antes.</translation>
    </message>
    <message>
        <source>The firmware image was refused before anything was written to %1. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>La imagen de firmware se rechazó antes de que se escribiera nada en %1. La caja conserva su firmware actual y se puede usar y reiniciar como antes.</translation>
    </message>
    <message>
        <source>Failed to update the firmware of %1. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation>No se pudo actualizar el firmware de %1. Debe volver a actualizarlo. No reinicie el dispositivo hasta que el firmware se haya actualizado correctamente.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that the enclosure is connected and that your user may open the /dev/sg devices (group &quot;disk&quot;), then try again. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Zelk Halvenor no puede acceder al chip puente de %1, por lo que no se escribió nada. Asegúrese de que la caja está conectada y de que su usuario puede abrir los dispositivos /dev/sg (grupo «disk») y vuelva a intentarlo. La caja conserva su firmware actual y se puede usar y reiniciar como antes.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was restored.</source>
        <translation>Zelk Halvenor perdió la conexión con %1 mientras se restauraba su configuración de almacenamiento. Ahora que la caja vuelve a responder, muestra que su configuración de almacenamiento se restauró.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was initialized.</source>
        <translation>Zelk Halvenor perdió la conexión con %1 mientras se inicializaba. Ahora que la caja vuelve a responder, muestra que se inicializó.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, so whether it was restored is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor perdió la conexión con %1 mientras se restauraba su configuración de almacenamiento, por lo que aún no se sabe si se restauró. Asegúrese de que la caja esté conectada y encendida y, a continuación, haga clic en Recargar para volver a encontrarla.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was initialized is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor perdió la conexión con %1 mientras se inicializaba, por lo que aún no se sabe si se inicializó. Asegúrese de que la caja esté conectada y encendida y, a continuación, haga clic en Recargar para volver a encontrarla.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was not restored. Try again.</source>
        <translation>Zelk Halvenor perdió la conexión con %1 mientras se restauraba su configuración de almacenamiento. Ahora que la caja vuelve a responder, muestra que su configuración de almacenamiento no se restauró. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was not initialized. Try again.</source>
        <translation>Zelk Halvenor perdió la conexión con %1 mientras se inicializaba. Ahora que la caja vuelve a responder, muestra que no se inicializó. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 could not restore its storage configuration. Restart the enclosure, then try again.</source>
        <translation>%1 no pudo restaurar su configuración de almacenamiento. Reinicie la caja y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 could not be initialized. Check the status of its disks, remove any abnormal disks from it, and then try again.</source>
        <translation>No se pudo inicializar %1. Compruebe el estado de sus discos, retire los discos con errores y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 answers again, but the new firmware was not installed: the enclosure keeps its current firmware and can be used and restarted as before. Update the firmware again.</source>
        <translation>%1 vuelve a responder, pero el nuevo firmware no se instaló: la caja conserva su firmware actual y se puede usar y reiniciar como antes. Vuelva a actualizar el firmware.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated, so whether the new firmware was installed is not known yet. Make sure that the enclosure is connected and turned on, then click Reload: the firmware page shows the version it runs.</source>
        <translation>Zelk Halvenor perdió la conexión con %1 mientras se actualizaba su firmware, por lo que aún no se sabe si se instaló el nuevo firmware. Asegúrese de que la caja esté conectada y encendida y, a continuación, haga clic en Recargar: la página de firmware muestra la versión que ejecuta.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it shows that the new firmware was installed.</source>
        <translation>Zelk Halvenor perdió la conexión con %1 mientras se actualizaba su firmware. Ahora que la caja vuelve a responder, muestra que se instaló el nuevo firmware.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it runs the new firmware %2.</source>
        <translation>Zelk Halvenor perdió la conexión con %1 mientras se actualizaba su firmware. Ahora que la caja vuelve a responder, ejecuta el nuevo firmware %2.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated.</source>
        <translation>Se actualizó el firmware de %1.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated. It now runs firmware %2.</source>
        <translation>Se actualizó el firmware de %1. Ahora ejecuta el firmware %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the enclosure keeps its current firmware and can be used and restarted as before. %2</source>
        <translation>Zelk Halvenor no puede acceder al chip puente de %1, por lo que no se escribió nada: la caja conserva su firmware actual y se puede usar y reiniciar como antes. %2</translation>
    </message>
    <message>
        <source>%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot tell which firmware it runs. %2</source>
        <translation>%1 vuelve a responder después de la actualización del firmware, pero rechazó la contraseña de Zelk Halvenor, por lo que Zelk Halvenor no puede saber qué firmware ejecuta. %2</translation>
    </message>
    <message>
        <source>%1 restored its storage configuration and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 restauró su configuración de almacenamiento y se reinició, pero rechazó la contraseña de Zelk Halvenor, por lo que Zelk Halvenor no puede comprobarla ni administrarla. %2</translation>
    </message>
    <message>
        <source>%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 se inicializó y se reinició, pero rechazó la contraseña de Zelk Halvenor, por lo que Zelk Halvenor no puede comprobarla ni administrarla. %2</translation>
    </message>
    <message>
        <source>Its administrator password was changed elsewhere. Set it back with the tool that changed it, or see the enclosure&apos;s user guide for how to reset its password, then click Reload.</source>
        <translation>Su contraseña de administrador se cambió en otro lugar. Vuelva a establecerla con la herramienta con la que se cambió o consulte en la guía del usuario de la caja cómo restablecer su contraseña y, a continuación, haga clic en Recargar.</translation>
    </message>
    <message>
        <source>%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what happened.</source>
        <translation>No se puede acceder a %1. Zelk Halvenor espera a que vuelva a responder y luego le indicará lo que ha pasado.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated. The update has stopped.</source>
        <translation>%1 se desconectó mientras se actualizaba su firmware. La actualización se ha detenido.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated, so the update did not finish. Connect the enclosure again: its firmware page then offers the update again.</source>
        <translation>%1 se desconectó mientras se actualizaba su firmware, por lo que la actualización no finalizó. Vuelva a conectar la caja: su página de firmware ofrecerá de nuevo la actualización.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Reconstruyendo...(%1%)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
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
        <translation>Disco único</translation>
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
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>Conexión %1</translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation>Conexión Thunderbolt múltiple</translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation>Disco %1(%2 %3)</translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation>Ampliando...(%1%)</translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation>Depurando...(%1%)</translation>
    </message>
    <message>
        <source>Migrating...(%1%)</source>
        <translation>Migrando...(%1%)</translation>
    </message>
    <message>
        <source>Synchronizing...(%1%)</source>
        <translation>Sincronizando...(%1%)</translation>
    </message>
    <message>
        <source>No initialize</source>
        <translation>Sin inicializar</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>External RAID device connected. Device: %1.</source>
        <translation>Dispositivo RAID externo conectado. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>External RAID device disconnected. Device: %1.</source>
        <translation>Dispositivo RAID externo desconectado. Dispositivo: %1.</translation>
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
        <translation>Conectado con el tipo de bus «%2». Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation>Se inició la actualización del firmware del dispositivo RAID externo. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Se completó la actualización del firmware del dispositivo RAID externo. Dispositivo: %1, versión anterior: %2, versión nueva: %3.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation>Se completó la actualización del firmware del dispositivo RAID externo. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Error al actualizar el firmware del dispositivo RAID externo. Dispositivo: %1, versión anterior: %2, versión nueva: %3.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation>Error al actualizar el firmware del dispositivo RAID externo. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Se completó la reconstrucción del grupo RAID externo. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Se inició la reconstrucción del grupo RAID externo. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation>El grupo RAID externo ha fallado. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Error al reconstruir el grupo RAID externo. Grupo RAID: %1, dispositivo: %2. Compruebe el estado del dispositivo y de todos los discos miembros.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation>Grupo RAID externo degradado. Grupo RAID: %1, dispositivo: %2. Compruebe el estado de todos los discos miembros.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation>Grupo RAID externo degradado. Grupo RAID: %1, dispositivo: %2. Intentando reconstruir el RAID...</translation>
    </message>
    <message>
        <source>Disk connected. Disk: %2, Device: %1.</source>
        <translation>Disco conectado. Disco: %2, dispositivo: %1.</translation>
    </message>
    <message>
        <source>Disk disconnected. Disk: %2, Device: %1.</source>
        <translation>Disco desconectado. Disco: %2, dispositivo: %1.</translation>
    </message>
    <message>
        <source>Disk failed. Disk: %2, Device: %1.</source>
        <translation>Disco averiado. Disco: %2, dispositivo: %1.</translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation>Se ha detectado un disco defectuoso. Compruebe si el disco tiene errores. Disco: %2, dispositivo: %1.</translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Se inició la creación del grupo RAID externo. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Se completó la creación del grupo RAID externo. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Error al crear el grupo RAID externo. Grupo RAID: %1, dispositivo: %2. Compruebe el estado del dispositivo y de todos los discos miembros.</translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Se inició la eliminación del grupo RAID externo. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Se completó la eliminación del grupo RAID externo. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Error al eliminar el grupo RAID externo. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation>Disco de repuesto dedicado asignado al grupo RAID. Grupo RAID: %1, disco: %2, dispositivo: %3.</translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Disco de repuesto dedicado desasignado del grupo RAID. Grupo RAID: %1, disco: %2, dispositivo: %3.</translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation>Error al asignar el disco de repuesto dedicado al grupo RAID. Grupo RAID: %1, disco: %2, dispositivo: %3.</translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Error al desasignar el disco de repuesto dedicado del grupo RAID. Grupo RAID: %1, disco: %2, dispositivo: %3.</translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Se inició la búsqueda de bloques defectuosos. Disco: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Error en la búsqueda de bloques defectuosos. Disco: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Se completó la búsqueda de bloques defectuosos. Disco: %1, dispositivo: %3, bloques defectuosos detectados: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation>Búsqueda de bloques defectuosos detenida por el usuario. Disco: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Búsqueda de bloques defectuosos detenida por el usuario. Disco: %1, dispositivo: %3, bloques defectuosos detectados: %2.</translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation>Se cambió la prioridad de resincronización del grupo RAID externo. Grupo RAID: %1, dispositivo: %2, nueva prioridad: %3.</translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation>El estado del disco ha vuelto a la normalidad. Disco: %2, dispositivo: %1.</translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation>Se detectó un error de disco durante el sondeo S.M.A.R.T. Disco: %2, dispositivo: %1.</translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation>La temperatura del disco está por debajo del umbral de advertencia. Disco: %2, dispositivo: %1.</translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation>Advertencia de temperatura del disco. Disco: %2, dispositivo: %1, temperatura actual: %3, umbral de advertencia: %4.</translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation>Umbral de advertencia de temperatura establecido en %1. Dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation>No se pudo establecer el umbral de advertencia de temperatura. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation>Velocidad del ventilador establecida en Auto. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation>Velocidad del ventilador establecida en Alta. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation>Velocidad del ventilador establecida en Baja. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation>Velocidad del ventilador establecida en Media. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation>No se pudo establecer la velocidad del ventilador. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation>Se inició la inicialización del dispositivo RAID externo. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation>Se completó la inicialización del dispositivo RAID externo. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation>Error al inicializar el dispositivo RAID externo. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Se inició la restauración de la configuración de almacenamiento del dispositivo RAID externo. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Se completó la restauración de la configuración de almacenamiento del dispositivo RAID externo. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation>Error al restaurar la configuración de almacenamiento del dispositivo RAID externo. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Alertas sonoras de la caja RAID externa activadas. Caja: %1.</translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Alertas sonoras de la caja RAID externa desactivadas. Caja: %1.</translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Nombre personalizado de la caja RAID externa establecido. Caja: %1.</translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>No se pudo establecer el nombre personalizado de la caja RAID externa. Caja: %1.</translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Se completó la migración del grupo RAID. Grupo RAID: %1, dispositivo: %2, nuevo tipo de RAID: %3.</translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Se inició la migración del grupo RAID. Grupo RAID: %1, dispositivo: %2, nuevo tipo de RAID: %3.</translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation>Error al migrar el grupo RAID. Grupo RAID: %1. Dispositivo: %2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Se completó la ampliación del grupo RAID. Grupo RAID: %1. Dispositivo: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Se inició la ampliación del grupo RAID. Grupo RAID: %1. Dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation>Error al ampliar el grupo RAID. Grupo RAID: %1. Dispositivo: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Se inició la ampliación del grupo RAID mediante la sustitución de los discos uno a uno. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Error al ampliar el grupo RAID mediante la sustitución de los discos uno a uno. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Se completó la ampliación del grupo RAID mediante la sustitución de los discos uno a uno. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation>Se inició la depuración del grupo RAID. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation>Se completó la depuración del grupo RAID. Grupo RAID: %1, bloques reparados: %2, dispositivo: %3</translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation>Depuración del grupo RAID detenida por el usuario. Grupo RAID: %1, dispositivo: %2</translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation>Error en la depuración del grupo RAID. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Se inició la recuperación de %1. Grupo RAID: %2, dispositivo: %3.</translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Se completó la recuperación de %1. Grupo RAID: %2, dispositivo: %3.</translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation>Error al recuperar %1. Grupo RAID: %2, dispositivo: %3. Compruebe el estado del dispositivo y de todos los discos miembros.</translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation>Error del ventilador del sistema. Ventilador: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation>Error del ventilador de la CPU. Ventilador: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation>El ventilador del sistema funciona con normalidad. Ventilador: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation>El ventilador de la CPU funciona con normalidad. Ventilador: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation>Advertencia de temperatura del dispositivo RAID externo: se ha superado el umbral. Dispositivo: %1, umbral: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation>La temperatura del dispositivo RAID externo está por debajo del umbral de advertencia. Dispositivo: %1, umbral: %2.</translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation>Velocidad del ventilador establecida en %1 mediante el interruptor de hardware. Dispositivo: %2.</translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation>Disco %1
(%2)</translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation>Todos los tipos de evento</translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation>Introduzca palabras clave</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Tipo de evento</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation>Borrar registros del sistema</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation>¿Seguro que desea borrar todos los mensajes del registro?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Seleccionar discos -----</translation>
    </message>
    <message>
        <source>Stop All Access Before Configuring RAID</source>
        <translation>Detenga todos los accesos antes de configurar el RAID</translation>
    </message>
    <message>
        <source>Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID enclosure. Stop all read and write access to the enclosure before performing either of these actions.</source>
        <translation>Al crear o eliminar un grupo RAID, la caja RAID externa se desconecta y se vuelve a conectar temporalmente. Detenga todas las lecturas y escrituras en la caja antes de realizar cualquiera de estas acciones.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device to &quot;Software Control&quot;.</source>
        <translation>Para configurar el RAID con Zelk Halvenor, coloque el selector de modo de la parte trasera del dispositivo en «Software Control».</translation>
    </message>
    <message>
        <source>RAID Groups:</source>
        <translation>Grupos RAID:</translation>
    </message>
    <message>
        <source>Software Control</source>
        <translation>Software Control</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>Grupo RAID</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>Depuración de RAID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Used/Total Capacity</source>
        <translation>Capacidad usada/total</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Individual Disks:</source>
        <translation>Discos individuales:</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Hardware Control</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>No reconocido</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Download Successful</source>
        <translation>Descarga correcta</translation>
    </message>
    <message>
        <source>The debug log has been successfully downloaded.</source>
        <translation>El registro de depuración se ha descargado correctamente.</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <source>Failed to download the debug log. Please try again.</source>
        <translation>No se pudo descargar el registro de depuración. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Volume Unmounted</source>
        <translation>Volumen desmontado</translation>
    </message>
    <message>
        <source>Volume %1 has been safely unmounted.</source>
        <translation>El volumen %1 se ha desmontado de forma segura.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volume</source>
        <translation>No se pudo desmontar el volumen</translation>
    </message>
    <message>
        <source>Volume &quot;%1&quot; is currently in use. Stop all processes that are using the volume and then try again.</source>
        <translation>El volumen «%1» está en uso. Detenga todos los procesos que lo usan e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Averiado</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Check SATA Port Multiplier</source>
        <translation>Compruebe el multiplicador de puertos SATA</translation>
    </message>
    <message>
        <source>To detect both drives of an adapter in Individual mode, ensure that the host computer&apos;s SATA controller supports port multipliers. You may need to update the SATA controller&apos;s driver.</source>
        <translation>Para detectar las dos unidades de un adaptador en modo individual, la controladora SATA del equipo host debe admitir multiplicadores de puertos. Puede que tenga que actualizar el controlador de la controladora SATA.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Enable Zelk Halvenor Service</source>
        <translation>Habilitar el servicio Zelk Halvenor</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service may not open the enclosure&apos;s disks. It serves programs running as root or in one of the groups named by &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; when not set). Add your user to such a group, log in again and restart Zelk Halvenor.</source>
        <translation>El servicio Zelk Halvenor no puede abrir los discos de la caja. Solo atiende a programas que se ejecutan como root o en uno de los grupos indicados en «AllowedGroups» de /etc/zelk/halvdeskService.conf («disk» si no se indica). Añada su usuario a uno de esos grupos, vuelva a iniciar sesión y reinicie Zelk Halvenor.</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>Actualización de %1</translation>
    </message>
    <message>
        <source>Failed to download file.</source>
        <translation>No se pudo descargar el archivo.</translation>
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
(RAID averiado)</translation>
    </message>
    <message>
        <source>%1
(RAID Degraded)</source>
        <translation>%1
(RAID degradado)</translation>
    </message>
    <message>
        <source>%1
(RAID Rebuilding...%2%)</source>
        <translation>%1
(Reconstruyendo RAID...%2%)</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Volumen %1</translation>
    </message>
    <message>
        <source>Open Volume: %1</source>
        <translation>Abrir volumen: %1</translation>
    </message>
    <message>
        <source>Detected volume %1 </source>
        <translation>Volumen %1 detectado </translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Downloading %1 device firmware</source>
        <translation>Descargando firmware del dispositivo %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Descargando %1</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Inicializar dispositivo</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Restaurar configuración de almacenamiento</translation>
    </message>
    <message>
        <source>All data on the disks will be deleted. Are you sure you want to continue?</source>
        <translation>Se eliminarán todos los datos de los discos. ¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>The device will restore storage settings (but not device settings) detected on the disks without deleting user data.</source>
        <translation>El dispositivo restaurará los ajustes de almacenamiento detectados en los discos (no los del dispositivo) sin eliminar los datos del usuario.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Sin formato</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formatear grupo RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Se ha creado el grupo RAID «%1». Para formatear el grupo RAID como disco, use la &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;herramienta de discos&lt;/a&gt; del escritorio.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] No se pueden leer los datos en este equipo</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Sistema de archivos desconocido.

Use la &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;herramienta de discos&lt;/a&gt; del escritorio para formatear el disco.
Advertencia: al formatear se borrarán todos los datos.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Configuración de dispositivo RAID externo incompatible</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Hay un adaptador RAID externo PXA instalado en el siguiente dispositivo RAID de Zelk:
Dispositivo: %1 (%2)
Disco: %3
Esta configuración no es compatible. El adaptador RAID PXA debe instalarse en un ordenador o NAS.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Se ha detectado una caja RAID externa sin configurar</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>El modo individual no ofrece la protección frente a fallos de disco ni la estabilidad de RAID. ¿Desea crear ahora un grupo RAID en la caja?</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Formatear disco</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Para usar el disco, debe formatearlo con la &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;herramienta de discos&lt;/a&gt; del escritorio.</translation>
    </message>
    <message>
        <source>Assigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disco asignado como repuesto de la caja. Disco: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disco desasignado como repuesto de la caja. Disco: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Error al asignar el disco como repuesto de la caja. Disco: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Error al desasignar el disco como repuesto de la caja. Disco: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Control Mode Information</source>
        <translation>Información del modo de control</translation>
    </message>
    <message>
        <source>RAID Groups</source>
        <translation>Grupos RAID</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Editar sobreaprovisionamiento de SSD</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded and verified:
%2

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>La nueva versión de %1 se ha descargado y verificado:
%2

¿Mostrar el paquete en su carpeta? Instálelo con el instalador de paquetes de su sistema y, después, vuelva a iniciar %1.</translation>
    </message>
    <message>
        <source>External RAID device refused the password of Zelk Halvenor. Device: %1.</source>
        <translation>El dispositivo RAID externo rechazó la contraseña de Zelk Halvenor. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>External RAID group reports a state that Zelk Halvenor does not know. RAID group: %1, Device: %2, State: %3.</source>
        <translation>El grupo RAID externo indica un estado que Zelk Halvenor no conoce. Grupo RAID: %1, dispositivo: %2, estado: %3.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>%1
(RAID State Unknown)</source>
        <translation>%1
(estado RAID desconocido)</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
It could not be checked: the release description gives neither its size nor its checksum.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>La nueva versión de %1 se ha descargado:
%2
No se ha podido verificar: la descripción de la versión no indica ni su tamaño ni su suma de comprobación.

¿Mostrar el paquete en su carpeta? Instálelo con el instalador de paquetes de su sistema y, después, vuelva a iniciar %1.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Error al cambiar el sobreaprovisionamiento de SSD del grupo RAID externo. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, Device: %2.</source>
        <translation>Se cambió el sobreaprovisionamiento de SSD del grupo RAID externo al %3 %. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%, but the space it set free could not be added to its volume. RAID group: %1, Device: %2.</source>
        <translation>Se cambió el sobreaprovisionamiento de SSD del grupo RAID externo al %3 %, pero el espacio liberado no se pudo añadir a su volumen. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
Only its size was checked, and it matches the release description. The description gives no checksum, so the package could not be verified.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>La nueva versión de %1 se ha descargado:
%2
Solo se ha comprobado su tamaño, que coincide con la descripción de la versión. La descripción no indica ninguna suma de comprobación, por lo que no se ha podido verificar el paquete.

¿Mostrar el paquete en su carpeta? Instálelo con el instalador de paquetes de su sistema y, después, vuelva a iniciar %1.</translation>
    </message>
    <message>
        <source>External RAID device is not answering. Its state is not known until it answers again. Device: %1.</source>
        <translation>El dispositivo RAID externo no responde. Su estado no se conoce hasta que vuelva a responder. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>External RAID device is answering again. Device: %1.</source>
        <translation>El dispositivo RAID externo vuelve a responder. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>no indicado</translation>
    </message>
    <message>
        <source>name not reported</source>
        <translation>nombre no indicado</translation>
    </message>
    <message>
        <source>serial number not reported</source>
        <translation>número de serie no indicado</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>modelo no indicado</translation>
    </message>
    <message>
        <source>Connected. The bus type was not reported. Device: %1.</source>
        <translation>Conectado. No se indicó el tipo de bus. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed. The new speed was not reported. Device: %1.</source>
        <translation>Velocidad del ventilador cambiada. No se indicó la nueva velocidad. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Started recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Se inició la recuperación del grupo RAID. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Finished recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Se completó la recuperación del grupo RAID. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to recover the RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Error al recuperar el grupo RAID. Grupo RAID: %1, dispositivo: %2. Compruebe el estado del dispositivo y de todos los discos miembros.</translation>
    </message>
    <message>
        <source>Fan speed set from the fan speed hardware switch. The new speed was not reported. Device: %1.</source>
        <translation>Velocidad del ventilador cambiada mediante el interruptor de hardware. No se indicó la nueva velocidad. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>The enclosure reported event %1, which this version of Zelk Halvenor does not describe. Device: %2.</source>
        <translation>La caja notificó el evento %1, que esta versión de Zelk Halvenor no describe. Dispositivo: %2.</translation>
    </message>
</context>
<context>
    <name>QuickStartPage</name>
    <message>
        <source>Welcome to Zelk Halvenor</source>
        <translation>Bienvenido a Zelk Halvenor</translation>
    </message>
    <message>
        <source>Zelk Halvenor helps you manage your Zelk external RAID enclosure from your computer. With this utility, you can configure RAID settings and monitor disks to ensure that your data is protected.</source>
        <translation>Zelk Halvenor le permite gestionar su caja RAID externa de Zelk desde el ordenador. Con esta utilidad puede configurar el RAID y supervisar los discos para mantener sus datos protegidos.</translation>
    </message>
    <message>
        <source>RAID Configuration</source>
        <translation>Configuración de RAID</translation>
    </message>
    <message>
        <source>To create a RAID group, click &quot;+RAID Group&quot; and then select the RAID type and disks. For KV-71/73 devices, the mode switch must be set to Software Control Mode. RAID group settings might vary depending on the device model.</source>
        <translation>Para crear un grupo RAID, haga clic en «+ Grupo RAID» y seleccione el tipo de RAID y los discos. En los dispositivos KV-71/73, el selector de modo debe estar en «Software Control». Los ajustes del grupo RAID pueden variar según el modelo del dispositivo.</translation>
    </message>
    <message>
        <source>Note: The &quot;+ RAID Group&quot; button will not appear if the external RAID device does not support Software Control mode.</source>
        <translation>Nota: el botón «+ Grupo RAID» no aparece si el dispositivo RAID externo no admite el modo «Software Control».</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>Información de discos</translation>
    </message>
    <message>
        <source>Spare Disk Settings</source>
        <translation>Discos de repuesto</translation>
    </message>
    <message>
        <source>You can assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group. If a disk in a RAID group fails, the system automatically uses the spare disk to rebuild the RAID group.</source>
        <translation>Puede asignar un disco como repuesto de la caja para todos los grupos RAID o como repuesto dedicado para un grupo RAID concreto. Si falla un disco de un grupo RAID, el sistema usa automáticamente el disco de repuesto para reconstruir el grupo.</translation>
    </message>
    <message>
        <source>Note: Spare disk settings might vary depending on the device model.</source>
        <translation>Nota: los ajustes de discos de repuesto pueden variar según el modelo del dispositivo.</translation>
    </message>
    <message>
        <source>Firmware Information</source>
        <translation>Información de firmware</translation>
    </message>
    <message>
        <source>This screen displays the current firmware version installed on the device. You can choose to update the firmware automatically via the internet, or manually. With manually updates, you must download the new firmware file from the Zelk website and then upload the firmware file to Zelk Halvenor.</source>
        <translation>Esta pantalla muestra la versión del firmware instalada en el dispositivo. Puede actualizar el firmware automáticamente por Internet o manualmente. Para actualizarlo manualmente, descargue el nuevo archivo de firmware del sitio web de Zelk y cárguelo en Zelk Halvenor.</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>Registros del sistema</translation>
    </message>
    <message>
        <source>The system logs record all events that occur on the external RAID enclosure to help with troubleshooting. You can filter and search the log messages and export all messages in a CSV file.</source>
        <translation>Los registros del sistema guardan todos los eventos de la caja RAID externa para ayudar a resolver problemas. Puede filtrar y buscar mensajes y exportarlos todos a un archivo CSV.</translation>
    </message>
    <message>
        <source>On this screen you can view basic disk information and the status of each disk. Click on a disk status for more details, including its S.M.A.R.T. information.</source>
        <translation>En esta pantalla puede ver la información básica y el estado de cada disco. Haga clic en el estado de un disco para ver más detalles, incluida su información S.M.A.R.T.</translation>
    </message>
</context>
<context>
    <name>QuickStartWizard</name>
    <message>
        <source>Quick Start</source>
        <translation>Inicio rápido</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Do you want to view the Quick Start guide next time you run %1?</source>
        <translation>¿Desea ver la guía de inicio rápido la próxima vez que ejecute %1?</translation>
    </message>
</context>
<context>
    <name>RaidChangeOutcome</name>
    <message>
        <source>Create RAID Group</source>
        <translation>Crear grupo RAID</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Eliminar grupo RAID</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>Ampliación de RAID</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>Migración de RAID</translation>
    </message>
    <message>
        <source>Failed to create the RAID group on %1. Please try again.</source>
        <translation>No se pudo crear el grupo RAID en %1. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Failed to remove the RAID group from %1. Please try again.</source>
        <translation>No se pudo eliminar el grupo RAID de %1. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 no amplió el grupo RAID «%2». Asegúrese de que los discos elegidos siguen en la caja, libres y en buen estado, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 no migró el grupo RAID «%2» a %3. Asegúrese de que los discos elegidos siguen en la caja, libres y en buen estado, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>No RAID group was created: %1 already has its RAID group, and you are only allowed to create one RAID group.</source>
        <translation>No se creó ningún grupo RAID: %1 ya tiene su grupo RAID y solo se puede crear un grupo RAID.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being removed. Connect it again and check its RAID groups.</source>
        <translation>%1 se desconectó mientras se eliminaba el grupo RAID. Vuelva a conectarlo y compruebe sus grupos RAID.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being created. Connect it again and check its RAID groups.</source>
        <translation>%1 se desconectó mientras se creaba el grupo RAID. Vuelva a conectarlo y compruebe sus grupos RAID.</translation>
    </message>
    <message>
        <source>Zelk Halvenor did not see the removal end, but %1 now has another number of RAID groups. Check its RAID groups before you use it.</source>
        <translation>Zelk Halvenor no vio terminar la eliminación, pero ahora %1 tiene otro número de grupos RAID. Compruebe sus grupos RAID antes de usarlo.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formatear grupo RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot; on %2. To format the RAID group as a disk, use the &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disks&lt;/a&gt; tool.</source>
        <translation>Se ha creado el grupo RAID «%1» en %2. Para formatear el grupo RAID como disco, use la herramienta &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Discos&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3.</source>
        <translation>%1 no migró el grupo RAID «%2» a %3.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;.</source>
        <translation>%1 no amplió el grupo RAID «%2».</translation>
    </message>
</context>
<context>
    <name>RaidConfigPage</name>
    <message>
        <source>In &quot;Hardware Control&quot; mode, the RAID configuration is set by the mode switch on the back of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to &quot;Software Control&quot;.</source>
        <translation>En el modo «Hardware Control», la configuración RAID se define con el selector de modo de la parte trasera del dispositivo. Para configurar grupos RAID con Zelk Halvenor, coloque el selector en «Software Control».</translation>
    </message>
    <message>
        <source>In &quot;Software Control&quot; mode you can configure RAID settings using Zelk Halvenor or Kavo.</source>
        <translation>En el modo «Software Control» puede configurar el RAID con Zelk Halvenor o Kavo.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formatear grupo RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Se ha creado el grupo RAID «%1». Para formatear el grupo RAID como disco, use la &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;herramienta de discos&lt;/a&gt; del escritorio.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data</source>
        <translation>[%1] No se pueden leer los datos</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Sistema de archivos desconocido.

Use la &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;herramienta de discos&lt;/a&gt; del escritorio para formatear el disco.
Advertencia: al formatear se borrarán todos los datos.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Configuración de dispositivo RAID externo incompatible</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Hay un adaptador RAID externo PXA instalado en el siguiente dispositivo RAID de Zelk:
Dispositivo: %1 (%2)
Disco: %3
Esta configuración no es compatible. El adaptador RAID PXA debe instalarse en un ordenador o NAS.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Editar sobreaprovisionamiento de SSD</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Eliminar grupo RAID</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Más información: posiciones del selector de modo</translation>
    </message>
    <message>
        <source>Note: If the disk is not automatically removed from your computer system after the RAID group is removed, please disconnect the external RAID enclosure and then reconnect it.</source>
        <translation>Nota: si el disco no desaparece automáticamente del sistema después de eliminar el grupo RAID, desconecte la caja RAID externa y vuelva a conectarla.</translation>
    </message>
    <message>
        <source>I have read the above and understand that all data on the disks will be deleted.</source>
        <translation>He leído lo anterior y entiendo que se eliminarán todos los datos de los discos.</translation>
    </message>
    <message>
        <source>Failed to remove RAID group &quot;%1&quot;.</source>
        <translation>No se pudo eliminar el grupo RAID «%1».</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Formatear disco</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Para usar el disco, debe formatearlo con la &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;herramienta de discos&lt;/a&gt; del escritorio.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Se ha detectado una caja RAID externa sin configurar</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>El modo individual no ofrece la protección frente a fallos de disco ni la estabilidad de RAID. ¿Desea crear ahora un grupo RAID en la caja?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Start RAID Scrubbing</source>
        <translation>Iniciar depuración de RAID</translation>
    </message>
    <message>
        <source>RAID scrubbing will take a long time. Storage performance might be degraded while RAID scrubbing is running. This check may reveal disk problems that exist due to long-term use. You should have a data backup plan in place before continuing. Are you sure you want to continue?</source>
        <translation>La depuración de RAID tarda mucho tiempo y puede reducir el rendimiento del almacenamiento mientras se ejecuta. Esta comprobación puede revelar problemas de disco debidos al uso prolongado. Asegúrese de tener una copia de seguridad antes de continuar. ¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>Reconstrucción de RAID</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Si el dispositivo host deja de alimentar el %1, la reconstrucción de RAID se pausará hasta que se restablezca la alimentación.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.</source>
        <translation>El %1 entrará en reposo y pausará la reconstrucción de RAID cuando se desconecte un cable USB de la caja o el equipo host entre en hibernación, espera o suspensión.</translation>
    </message>
    <message>
        <source>The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>El %1 reanudará la reconstrucción de RAID al salir del reposo.</translation>
    </message>
    <message>
        <source>Edit Resync Priority</source>
        <translation>Editar prioridad de resincronización</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Ampliar/migrar RAID</translation>
    </message>
    <message>
        <source>Assign Spare Disks</source>
        <translation>Asignar discos de repuesto</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Sustituir discos uno a uno</translation>
    </message>
    <message>
        <source>Stop RAID Scrubbing</source>
        <translation>Detener depuración de RAID</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>Depuración de RAID</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Sin formato</translation>
    </message>
    <message>
        <source>%1
RAID Group %2</source>
        <translation>%1
Grupo RAID %2</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 Grupo RAID %2</translation>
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
        <translation>Repuesto: disco %1</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Disco individual %1</translation>
    </message>
    <message>
        <source>Individual
Disk %1</source>
        <translation>Disco
individual %1</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Disco único (disco %1)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Are you sure you want to remove RAID group &quot;%1&quot;?
All data in the RAID group will be deleted.</source>
        <translation>¿Seguro que desea eliminar el grupo RAID «%1»?
Se eliminarán todos los datos del grupo RAID.</translation>
    </message>
</context>
<context>
    <name>RaidScrubbing</name>
    <message>
        <source>RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group and automatically attempts to repair failed sectors.</source>
        <translation>La depuración de RAID examina los sectores de un grupo RAID 5 o RAID 6 e intenta reparar automáticamente los sectores defectuosos.</translation>
    </message>
    <message>
        <source>RAID Scrubbing Schedule</source>
        <translation>Programación de la depuración de RAID</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diaria</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Configure RAID Scrubbing Schedule</source>
        <translation>Configurar programación de la depuración de RAID</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Failed to set the RAID scrubbing schedule. Please try again.</source>
        <translation>No se pudo establecer la programación de la depuración de RAID. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule.</source>
        <translation>Puede programar la depuración de RAID de todos los grupos RAID 5 y RAID 6.</translation>
    </message>
</context>
<context>
    <name>ReplaceDisksOneByOneDlg</name>
    <message>
        <source>You can increase the maximum storage capacity of a RAID group by replacing member disks with higher capacity disks.</source>
        <translation>Puede aumentar la capacidad máxima de un grupo RAID sustituyendo sus discos miembros por discos de mayor capacidad.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>Grupo RAID:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Tipo de RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacidad:</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (disco %2)</translation>
    </message>
    <message>
        <source>Expand Capacity</source>
        <translation>Ampliar capacidad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Sustituir discos uno a uno</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Fabricante / Modelo</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Tipo de bus</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacidad</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Retirado</translation>
    </message>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Reconstruyendo...(%1%)</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Buscando bloques defectuosos...(%1%)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>You can replace this disk.</source>
        <translation>Puede sustituir este disco.</translation>
    </message>
    <message>
        <source>Locate Disk</source>
        <translation>Localizar disco</translation>
    </message>
    <message>
        <source>Please insert a new disk.</source>
        <translation>Inserte un disco nuevo.</translation>
    </message>
    <message>
        <source>Please remove this disk.</source>
        <translation>Retire este disco.</translation>
    </message>
    <message>
        <source>No operations can be executed on the disk or the disk is busy.</source>
        <translation>No se puede realizar ninguna operación en el disco o el disco está ocupado.</translation>
    </message>
    <message>
        <source>Cancel Replace Disk</source>
        <translation>Cancelar sustitución</translation>
    </message>
    <message>
        <source>Replace Disk</source>
        <translation>Sustituir disco</translation>
    </message>
    <message>
        <source>The disk&apos;s LED is blinking.</source>
        <translation>El LED del disco está parpadeando.</translation>
    </message>
    <message>
        <source>Stop Blinking</source>
        <translation>Detener parpadeo</translation>
    </message>
    <message>
        <source>Failed to locate the disk. Please try again.</source>
        <translation>No se pudo localizar el disco. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Expand the capacity of the RAID group might take a long time. Continue?</source>
        <translation>Ampliar la capacidad del grupo RAID puede tardar mucho. ¿Continuar?</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Discos miembros</translation>
    </message>
    <message>
        <source>Keep this disk: the RAID group has no redundancy left.</source>
        <translation>No retire este disco: al grupo RAID no le queda redundancia.</translation>
    </message>
    <message>
        <source>Replace the removed disk first.</source>
        <translation>Sustituya primero el disco retirado.</translation>
    </message>
    <message>
        <source>The RAID group has no redundancy: its disks cannot be replaced.</source>
        <translation>El grupo RAID no tiene redundancia: sus discos no se pueden sustituir.</translation>
    </message>
</context>
<context>
    <name>ReplacingSaveFile</name>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 es una carpeta.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>No se puede escribir en %1.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced.</source>
        <translation>%1 pertenece a otro usuario y no se puede reemplazar.</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>Se canceló el guardado.</translation>
    </message>
</context>
<context>
    <name>RuriRerDialog</name>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] No se pueden leer los datos en este equipo</translation>
    </message>
    <message>
        <source>Open Source &amp; Third Party Software</source>
        <translation>Software de código abierto &amp; de terceros</translation>
    </message>
    <message>
        <source>%2: A new firmware version (%1) is available.</source>
        <translation>%2: hay una nueva versión del firmware (%1) disponible.</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 Grupo RAID %2</translation>
    </message>
    <message>
        <source>A newer version (%1.%2) of %3 is available.</source>
        <translation>Hay una versión más reciente (%1.%2) de %3 disponible.</translation>
    </message>
    <message>
        <source>Unable to check for update.</source>
        <translation>No se pueden buscar actualizaciones.</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>No hay actualizaciones disponibles.</translation>
    </message>
    <message>
        <source>Volumes Unmounted</source>
        <translation>Volúmenes desmontados</translation>
    </message>
    <message>
        <source>All volumes on external RAID enclosure &quot;%1&quot; have been safely unmounted.</source>
        <translation>Todos los volúmenes de la caja RAID externa «%1» se han desmontado de forma segura.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volumes</source>
        <translation>No se pudieron desmontar los volúmenes</translation>
    </message>
    <message>
        <source>One or more volumes are currently in use. Stop all processes that are using the volumes and then try again.</source>
        <translation>Uno o varios volúmenes están en uso. Detenga todos los procesos que los usan e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 has failed. Replace the disk with a new disk of the same model and capacity to rebuild the group.</source>
        <translation>Grupo RAID degradado. El disco %1 ha fallado. Sustitúyalo por un disco nuevo del mismo modelo y capacidad para reconstruir el grupo.</translation>
    </message>
    <message>
        <source>RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>Grupo RAID degradado. Uno o varios discos están desconectados. Vuelva a conectar los discos para reconstruir el grupo.</translation>
    </message>
    <message>
        <source>RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.</source>
        <translation>Grupo RAID averiado. El disco %1 ha fallado. Sustituya el disco para crear un grupo RAID nuevo.</translation>
    </message>
    <message>
        <source>RAID group failed. One or more disks are disconnected. Install new disks to create a new RAID group.</source>
        <translation>Grupo RAID averiado. Uno o varios discos están desconectados. Instale discos nuevos para crear un grupo RAID nuevo.</translation>
    </message>
    <message>
        <source>RAID group failed. Install new disks to create a new RAID group.</source>
        <translation>Grupo RAID averiado. Instale discos nuevos para crear un grupo RAID nuevo.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Si el dispositivo host deja de alimentar el %1, la reconstrucción de RAID se pausará hasta que se restablezca la alimentación.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>El %1 entrará en reposo y pausará la reconstrucción de RAID cuando se desconecte un cable USB de la caja o el equipo host entre en hibernación, espera o suspensión.
El %1 reanudará la reconstrucción de RAID al salir del reposo.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <source>The event log could not be read. It was kept as
%1
and a new event log was started.</source>
        <translation>No se pudo leer el registro de eventos. Se ha conservado como
%1
y se ha iniciado un registro de eventos nuevo.</translation>
    </message>
    <message>
        <source>Another program is using the event log
%1
and keeps Zelk Halvenor from writing to it. New events are kept and written to the log as soon as that program lets go of it.</source>
        <translation>Otro programa está usando el registro de eventos
%1
e impide que Zelk Halvenor escriba en él. Los eventos nuevos se conservan y se escriben en el registro en cuanto ese programa libere el registro.</translation>
    </message>
    <message>
        <source>Some events are not in the event log: the file that kept them while the log could not be written was damaged, or the disk was full.
Events lost: %1
The first of them: %2 or later</source>
        <translation>Algunos eventos no están en el registro de eventos: el archivo que los guardaba mientras no se podía escribir en el registro estaba dañado o el disco estaba lleno.
Eventos perdidos: %1
El primero de ellos: %2 o después</translation>
    </message>
    <message>
        <source>Contact Zelk support</source>
        <translation>Contactar con el soporte de Zelk</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>No se pudo conectar con el servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>No hay conexión de red disponible.</translation>
    </message>
    <message>
        <source>Data Not Saved</source>
        <translation>Datos no guardados</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; could not be unmounted: %2</source>
        <translation>No se pudo desmontar el volumen &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot save its records in
%1
The disk may be full, or the folder or a file in it read-only. Until this is put right, new log lines are lost; new events are kept in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What was saved before stays as it was.</source>
        <translation>Zelk Halvenor no puede guardar sus registros en
%1
Es posible que el disco esté lleno o que la carpeta o alguno de sus archivos sea de solo lectura. Hasta que se solucione, las nuevas líneas del registro se pierden; los nuevos eventos se conservan en memoria y se guardan en cuanto vuelva a haber espacio, salvo que Zelk Halvenor se cierre antes. Lo guardado anteriormente se mantiene intacto.</translation>
    </message>
    <message>
        <source>The debug log cannot be saved as %1.
%2</source>
        <translation>El registro de depuración no se puede guardar como %1.
%2</translation>
    </message>
    <message>
        <source>No installer for this system is offered with this version.</source>
        <translation>Esta versión no ofrece ningún instalador para este sistema.</translation>
    </message>
    <message>
        <source>RAID Rebuilding: %1</source>
        <translation>Reconstrucción de RAID: %1</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 is disconnected. Reconnect the disk to rebuild the group.</source>
        <translation>Grupo RAID degradado. El disco %1 está desconectado. Vuelva a conectar el disco para reconstruir el grupo.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disks %1 are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>Grupo RAID degradado. Los discos %1 están desconectados. Vuelva a conectar los discos para reconstruir el grupo.</translation>
    </message>
    <message>
        <source>Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug the enclosure meanwhile.</source>
        <translation>Zelk Halvenor se cerrará cuando termine la actualización de firmware en curso. Mientras tanto, no apague ni desconecte la caja.</translation>
    </message>
    <message>
        <source>The firmware update of %1 finished just before the enclosure was disconnected. The new firmware runs once the enclosure has been restarted.</source>
        <translation>La actualización de firmware de %1 terminó justo antes de que se desconectara la caja. El nuevo firmware se ejecutará cuando se reinicie la caja.</translation>
    </message>
    <message>
        <source>Zelk Halvenor does not use
%1
to keep events while the event log cannot be written: Zelk Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are kept only while Zelk Halvenor runs.</source>
        <translation>Zelk Halvenor no usa
%1
para guardar eventos mientras no se puede escribir en el registro de eventos: Zelk Halvenor no creó ese archivo y lo deja tal como está. Hasta que se elimine ese archivo, esos eventos solo se conservan mientras Zelk Halvenor está en ejecución.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Configuración no guardada</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot write its settings file
%1
The file or its folder may be read-only, or the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor ends, and its next start will not know of a change to an enclosure that was under way when it ended.</source>
        <translation>Zelk Halvenor no puede escribir en su archivo de configuración
%1
Es posible que el archivo o su carpeta sean de solo lectura o que el disco esté lleno. Hasta que se solucione, la configuración que se cambie ahora se perderá al cerrar Zelk Halvenor, y el próximo inicio no sabrá de un cambio en una caja que estuviera en curso al cerrarse.</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not read its settings file
%1
It was kept as
%2
and the settings start again from their defaults.</source>
        <translation>Zelk Halvenor no pudo leer su archivo de configuración
%1
Se ha guardado como
%2
y la configuración vuelve a empezar con los valores predeterminados.</translation>
    </message>
</context>
<context>
    <name>RuriRerFrameDialog</name>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>RuriRerTray</name>
    <message>
        <source>Open Zelk Halvenor</source>
        <translation>Abrir Zelk Halvenor</translation>
    </message>
    <message>
        <source>Exit Zelk Halvenor</source>
        <translation>Salir de Zelk Halvenor</translation>
    </message>
    <message>
        <source>Unmount Volume</source>
        <translation>Desmontar volumen</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>Abrir volumen</translation>
    </message>
    <message>
        <source>Open Disk</source>
        <translation>Abrir disco</translation>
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
        <translation>Información S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Disk Access History (I/O)</source>
        <translation>Historial de acceso al disco (E/S)</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Velocidad actual</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión del firmware</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Peor</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Valor sin procesar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Disk errors detected. You should replace the disk with a new disk of the same model and capacity.</source>
        <translation>Se han detectado errores en el disco. Sustitúyalo por un disco nuevo del mismo modelo y capacidad.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Attributes</source>
        <translation>Atributos S.M.A.R.T.</translation>
    </message>
</context>
<context>
    <name>SSDOverPrivision</name>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Reserve espacio en los SSD para mejorar el rendimiento de escritura y la vida útil de los discos. Para más información, haga clic &lt;a href=%1&gt;aquí&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Capacidad total:</translation>
    </message>
    <message>
        <source>Reserved space:</source>
        <translation>Espacio reservado:</translation>
    </message>
    <message>
        <source>You cannot increase the over-provisioning amount later.</source>
        <translation>No podrá aumentar el sobreaprovisionamiento más adelante.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Editar sobreaprovisionamiento de SSD</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning. Please try again.</source>
        <translation>No se pudo cambiar el sobreaprovisionamiento de SSD. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Espacio reservado</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%.</source>
        <translation>El sobreaprovisionamiento de SSD de %1 es ahora del %2 %.</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to its volume.</source>
        <translation>El sobreaprovisionamiento de SSD de %1 es ahora del %2 %, pero el espacio liberado no se pudo añadir a su volumen.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of %1. %2</source>
        <translation>No se pudo cambiar el sobreaprovisionamiento de SSD de %1. %2</translation>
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
        <translation>Más información</translation>
    </message>
    <message>
        <source>Automatically check for utility and firmware updates</source>
        <translation>Buscar automáticamente actualizaciones de la utilidad y del firmware</translation>
    </message>
    <message>
        <source>In compliance with regional Internet service regulations, Zelk configures services according to your region. Please select your region to ensure good Internet connection quality.</source>
        <translation>En cumplimiento de la normativa regional sobre servicios de Internet, Zelk configura los servicios según su región. Seleccione su región para garantizar una buena calidad de conexión.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Select your region.</source>
        <translation>Seleccione su región.</translation>
    </message>
    <message>
        <source>Version Update</source>
        <translation>Actualización de versión</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>SmartPollingSetting</name>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>Intervalo de sondeo S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Specify how often disks are checked for S.M.A.R.T. errors, in minutes. Allowed values: 1-60. Polling frequently may affect disk performance.</source>
        <translation>Indique cada cuántos minutos se comprueban los errores S.M.A.R.T. de los discos. Valores permitidos: 1-60. Un sondeo frecuente puede afectar al rendimiento de los discos.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. polling time:</source>
        <translation>Intervalo de sondeo S.M.A.R.T.:</translation>
    </message>
</context>
<context>
    <name>SnapshotGuard</name>
    <message>
        <source>%1 is no longer connected, so nothing was changed.</source>
        <translation>%1 ya no está conectado, por lo que no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>RAID Group %1 is no longer on %2, so nothing was changed.</source>
        <translation>El grupo RAID %1 ya no está en %2, por lo que no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The enclosure or RAID group shown changed while this was open. Nothing was done; please try again.</source>
        <translation>La caja o el grupo RAID mostrado cambió mientras esto estaba abierto. No se ha hecho nada; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The RAID group changed while this was open, so nothing was done. %1</source>
        <translation>El grupo RAID cambió mientras esto estaba abierto, por lo que no se ha hecho nada. %1</translation>
    </message>
    <message>
        <source>Disk %1, which you chose, is no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>El disco %1, que había elegido, ya no está en la caja, así que no se ha hecho nada. Vuelva a elegir los discos.</translation>
    </message>
    <message>
        <source>Disks %1, which you chose, are no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Los discos %1, que había elegido, ya no están en la caja, así que no se ha hecho nada. Vuelva a elegir los discos.</translation>
    </message>
</context>
<context>
    <name>SpareSettingPage</name>
    <message>
        <source>No available disks</source>
        <translation>No hay discos disponibles</translation>
    </message>
    <message>
        <source>No enclosure spare disks</source>
        <translation>No hay discos de repuesto de la caja</translation>
    </message>
    <message>
        <source>Available Disks: %1</source>
        <translation>Discos disponibles: %1</translation>
    </message>
    <message>
        <source>Enclosure Spare Disks</source>
        <translation>Discos de repuesto de la caja</translation>
    </message>
    <message>
        <source>Assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group.</source>
        <translation>Asigne un disco como repuesto de la caja para todos los grupos RAID o como repuesto dedicado para un grupo RAID concreto.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>Grupo RAID:</translation>
    </message>
    <message>
        <source>All RAID Groups</source>
        <translation>Todos los grupos RAID</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>Grupo RAID %1</translation>
    </message>
    <message>
        <source>Dedicated Spare Disks</source>
        <translation>Discos de repuesto dedicados</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Tipo de RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacidad:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Set as</source>
        <translation>Asignar</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Repuesto de la caja</translation>
    </message>
    <message>
        <source>Dedicated: RAID Group %1</source>
        <translation>Dedicado: grupo RAID %1</translation>
    </message>
    <message>
        <source>Apply Spare Disks Settings</source>
        <translation>Aplicar ajustes de discos de repuesto</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>No dedicated spare disks</source>
        <translation>No hay discos de repuesto dedicados</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Discos miembros</translation>
    </message>
    <message>
        <source>The answer of %1 to the new spare disk settings was lost on its way. The enclosure answers again: it took the new settings.</source>
        <translation>La respuesta de %1 a la nueva configuración de discos de reserva se ha perdido por el camino. La caja vuelve a responder: ha aplicado la nueva configuración.</translation>
    </message>
    <message>
        <source>%1 did not take the new spare disk settings. The spare disks page shows the settings the enclosure keeps.</source>
        <translation>%1 no ha aplicado la nueva configuración de discos de reserva. La página de discos de reserva muestra la configuración que conserva la caja.</translation>
    </message>
    <message>
        <source>The new spare disk settings for %1 were not applied: another enclosure was selected.</source>
        <translation>Los nuevos ajustes de discos de repuesto de %1 no se aplicaron: se seleccionó otra caja.</translation>
    </message>
    <message>
        <source>Are you sure you want to apply the new RAID spare disk settings to %1?</source>
        <translation>¿Seguro que desea aplicar los nuevos ajustes de discos de repuesto RAID a %1?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Protect your data, expand your storage</source>
        <translation>Proteja sus datos, amplíe su almacenamiento</translation>
    </message>
</context>
<context>
    <name>TempAlertSetting</name>
    <message>
        <source>%1 refused the new warning temperature threshold.</source>
        <translation>%1 rechazó el nuevo umbral de advertencia de temperatura.</translation>
    </message>
    <message>
        <source>Threshold must be between 55%1C and 69%1C.</source>
        <translation>El umbral debe estar entre 55 %1C y 69 %1C.</translation>
    </message>
    <message>
        <source>Temperature threshold (%1C):</source>
        <translation>Umbral de temperatura (%1C):</translation>
    </message>
    <message>
        <source>Specify a temperature threshold for the device. When the temperature exceeds the threshold, the device will beep and the health status will change to &quot;Warning&quot;.</source>
        <translation>Especifique un umbral de temperatura para el dispositivo. Cuando la temperatura lo supere, el dispositivo emitirá un pitido y el estado cambiará a «Advertencia».</translation>
    </message>
    <message>
        <source>Device Temperature Threshold</source>
        <translation>Umbral de temperatura del dispositivo</translation>
    </message>
    <message>
        <source>Warning temperature</source>
        <translation>Temperatura de advertencia</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>Actualización de %1</translation>
    </message>
</context>
<context>
    <name>UpgradeRaid</name>
    <message>
        <source>Add disks to expand RAID group capacity, or migrate to another RAID type.</source>
        <translation>Añada discos para ampliar la capacidad del grupo RAID o migre a otro tipo de RAID.</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>Configuración actual:</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Disco único (disco %1)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2)</source>
        <translation>RAID %1 (disco %2)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2) + Dedicated Spare (Disk %3)</source>
        <translation>RAID %1 (disco %2) + repuesto dedicado (disco %3)</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Capacidad: %1</translation>
    </message>
    <message>
        <source>Step 1.</source>
        <translation>Paso 1.</translation>
    </message>
    <message>
        <source>Step 2.</source>
        <translation>Paso 2.</translation>
    </message>
    <message>
        <source>Add disks:</source>
        <translation>Añadir discos:</translation>
    </message>
    <message>
        <source>Select RAID type:</source>
        <translation>Seleccionar tipo de RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacidad:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Antes:</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Después:</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Ampliar/migrar RAID</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>Ampliación de RAID</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>Migración de RAID</translation>
    </message>
    <message>
        <source>All data on the selected disks will be deleted. This process might take a long time. Are you sure you want to continue?</source>
        <translation>Se eliminarán todos los datos de los discos seleccionados. Este proceso puede tardar mucho. ¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Disks to Add</source>
        <translation>Discos que añadir</translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation>Desmontando...</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Actualizando...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Esperando...</translation>
    </message>
</context>
<context>
    <name>raidRecoveryDlg</name>
    <message>
        <source>RAID Group Recovery</source>
        <translation>Recuperación de grupo RAID</translation>
    </message>
    <message>
        <source>%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has been detected, and then click &quot;Recover&quot;.</source>
        <translation>%1 ha fallado. Si se desconectó un disco por accidente, vuelva a insertarlo, asegúrese de que se detecta y haga clic en «Recuperar».</translation>
    </message>
    <message>
        <source>If a disk failed and it cannot be detected or repaired, then the RAID group cannot be recovered.</source>
        <translation>Si un disco ha fallado y no se puede detectar ni reparar, el grupo RAID no se puede recuperar.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Failed to recover RAID group. Please try RAID recovery again, or install new disks to create a new RAID group.</source>
        <translation>No se pudo recuperar el grupo RAID. Vuelva a intentar la recuperación o instale discos nuevos para crear un grupo RAID nuevo.</translation>
    </message>
</context>
</TS>
