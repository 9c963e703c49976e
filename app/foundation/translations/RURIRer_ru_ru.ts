<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>BridgeChipAccess</name>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only root and members of the group &quot;%3&quot; may open it. Add your user to that group and log in again:
sudo usermod -aG %3 %1</source>
        <translation>Ваш пользователь %1 не может открыть %2 — устройство, через которое идёт обращение к мостовой микросхеме: открывать его могут только root и члены группы «%3». Добавьте пользователя в эту группу и войдите в систему заново:
sudo usermod -aG %3 %1</translation>
    </message>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open it. Make sure your user may open the /dev/sg devices.</source>
        <translation>Ваш пользователь %1 не может открыть %2 — устройство, через которое идёт обращение к мостовой микросхеме: открывать его может только %3. Убедитесь, что у вашего пользователя есть доступ к устройствам /dev/sg.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure. %1</source>
        <translation>Zelk Halvenor не может обратиться к мостовым микросхемам корпуса. %1</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not usable. Load the &quot;sg&quot; kernel module and make sure your user may open the /dev/sg devices.</source>
        <translation>Zelk Halvenor не может обратиться к мостовым микросхемам корпуса: драйвер SCSI generic (sg) недоступен. Загрузите модуль ядра «sg» и убедитесь, что у вашего пользователя есть доступ к устройствам /dev/sg.</translation>
    </message>
</context>
<context>
    <name>BuzzerSetting</name>
    <message>
        <source>%1 refused the new audio alert setting.</source>
        <translation>%1 отклонил новую настройку звуковых сигналов.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>To configure audio alerts on this screen, the device&apos;s hardware audio alert switch must be set to &quot;On&quot;.</source>
        <translation>Чтобы настроить звуковые сигналы здесь, аппаратный переключатель звуковых сигналов устройства должен быть в положении «On».</translation>
    </message>
    <message>
        <source>Turn audio alerts on or off.</source>
        <translation>Включение и выключение звуковых сигналов.</translation>
    </message>
    <message>
        <source>Edit Audio Alert Settings</source>
        <translation>Настройка звуковых сигналов</translation>
    </message>
</context>
<context>
    <name>CTDetector</name>
    <message>
        <source>Two devices answer as one enclosure</source>
        <translation>Два устройства отвечают как один корпус</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (MAC address %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Устройство на сетевом подключении %1 отвечает с идентификатором (MAC-адрес %2) корпуса на сетевом подключении %3. Zelk Halvenor продолжает работать с корпусом на %3 и не принимает это устройство за него. Проверьте, что подключено к %1.</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (serial number %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Устройство на сетевом подключении %1 отвечает с идентификатором (серийный номер %2) корпуса на сетевом подключении %3. Zelk Halvenor продолжает работать с корпусом на %3 и не принимает это устройство за него. Проверьте, что подключено к %1.</translation>
    </message>
</context>
<context>
    <name>CZELKRaidAPI</name>
    <message>
        <source>Disk</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>RAID group</source>
        <translation>RAID-группа</translation>
    </message>
</context>
<context>
    <name>CheckUpdateWorker</name>
    <message>
        <source>Plain HTTP is only used with this computer.</source>
        <translation>Незашифрованный HTTP используется только с этим компьютером.</translation>
    </message>
    <message>
        <source>No update server is configured.</source>
        <translation>Сервер обновлений не настроен.</translation>
    </message>
    <message numerus="yes">
        <source>The answer is larger than %n byte(s).</source>
        <translation>
            <numerusform>Ответ больше %n байта.</numerusform>
            <numerusform>Ответ больше %n байтов.</numerusform>
            <numerusform>Ответ больше %n байтов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateRAID</name>
    <message>
        <source>Single can be selected when there is only one disk. Single mode is not RAID and does not provide any disk failure protection.
This RAID type should be paired with a data backup plan.</source>
        <translation>Режим «Одиночный диск» доступен, если установлен только один диск. Это не RAID, и он не защищает от отказа диска.
Используйте этот тип RAID вместе с резервным копированием данных.</translation>
    </message>
    <message>
        <source>RAID 0 can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection.</source>
        <translation>RAID 0 доступен при двух и более дисках. Используется вся ёмкость дисков, но защиты от отказа диска нет.</translation>
    </message>
    <message>
        <source>RAID 1 can be selected when two disks are available. It protects against one disk failure.
RAID 1 should be used when only two disks are available.</source>
        <translation>RAID 1 доступен при двух дисках. Защищает от отказа одного диска.
Используйте RAID 1, если доступны только два диска.</translation>
    </message>
    <message>
        <source>JBOD can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection or performance benefits.</source>
        <translation>JBOD доступен при двух и более дисках. Используется вся ёмкость дисков, но нет ни защиты от отказа диска, ни прироста производительности.</translation>
    </message>
    <message>
        <source>RAID 5 can be selected when three disks are available. It protects against one disk failure.
RAID 5 is recommended for backups. It combines disk failure protection with high capacity and read performance.</source>
        <translation>RAID 5 доступен при трёх дисках. Защищает от отказа одного диска.
RAID 5 рекомендуется для резервных копий: он сочетает защиту от отказа диска с большой ёмкостью и высокой скоростью чтения.</translation>
    </message>
    <message>
        <source>RAID 6 can be selected when four disks are available. It protects against two disks failures.
 RAID 6 is recommended for business and general storage use. It provided high disk failure protection and read performance.</source>
        <translation>RAID 6 доступен при четырёх дисках. Защищает от отказа двух дисков.
 RAID 6 рекомендуется для бизнеса и общего хранения данных: он обеспечивает надёжную защиту от отказа дисков и высокую скорость чтения.</translation>
    </message>
    <message>
        <source>RAID 10 can be selected when 4 disks are available. Every two disks are paired using RAID 1 for failure protection.
RAID 10 is recommended for application or database storage. You will lose half of the total storage space in exchange for high failure protection with optimized write performance.</source>
        <translation>RAID 10 доступен при 4 дисках. Диски попарно объединяются в RAID 1 для защиты от отказа.
RAID 10 рекомендуется для приложений и баз данных. Вы теряете половину общей ёмкости, но получаете надёжную защиту от отказа и оптимальную скорость записи.</translation>
    </message>
    <message>
        <source>Select one disk</source>
        <translation>Выберите один диск</translation>
    </message>
    <message>
        <source>Select at least 2 disks for JBOD</source>
        <translation>Выберите не менее 2 дисков для JBOD</translation>
    </message>
    <message>
        <source>Select at least 2 disks for RAID 0</source>
        <translation>Выберите не менее 2 дисков для RAID 0</translation>
    </message>
    <message>
        <source>Select 2 disks for RAID 1</source>
        <translation>Выберите 2 диска для RAID 1</translation>
    </message>
    <message>
        <source>Select at least 3 disks for RAID 5</source>
        <translation>Выберите не менее 3 дисков для RAID 5</translation>
    </message>
    <message>
        <source>Select at least 4 disks for RAID 6</source>
        <translation>Выберите не менее 4 дисков для RAID 6</translation>
    </message>
    <message>
        <source>Select 4 disks for RAID 10</source>
        <translation>Выберите 4 диска для RAID 10</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Выберите диски -----</translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation>Создание RAID-группы</translation>
    </message>
    <message>
        <source>There are not enough disks to create a RAID group. Add new disks to the enclosure and replace any abnormal disks.</source>
        <translation>Недостаточно дисков для создания RAID-группы. Установите в корпус новые диски и замените неисправные.</translation>
    </message>
    <message>
        <source>You are only allowed to create one RAID group.</source>
        <translation>Можно создать только одну RAID-группу.</translation>
    </message>
    <message>
        <source>RAID type:</source>
        <translation>Тип RAID:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>Диски:</translation>
    </message>
    <message>
        <source>Resync priority:</source>
        <translation>Приоритет ресинхронизации:</translation>
    </message>
    <message>
        <source>Spare Disk:</source>
        <translation>Резервный диск:</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning:</source>
        <translation>Запасная область SSD:</translation>
    </message>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Зарезервируйте место на SSD, чтобы повысить скорость записи и срок службы дисков. Подробнее — &lt;a href=%1&gt;здесь&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>SSD over provisioning is not supported when using RAID 0 or JBOD.</source>
        <translation>Запасная область SSD недоступна для RAID 0 и JBOD.</translation>
    </message>
    <message>
        <source>Reserved Space:</source>
        <translation>Зарезервировано:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Settings</source>
        <translation>Подробнее: настройки переключателя режимов</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Приоритет работы (низкая скорость)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>По умолчанию (средняя скорость)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Приоритет ресинхронизации (высокая скорость)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Диск %1</translation>
    </message>
    <message>
        <source>The valid range is 1-%1%. This value cannot be increased later.</source>
        <translation>Допустимый диапазон: 1–%1%. Позже это значение нельзя увеличить.</translation>
    </message>
    <message>
        <source>The spare disk will automatically replace a failed disk in the RAID group.</source>
        <translation>Резервный диск автоматически заменит отказавший диск RAID-группы.</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Подробнее: положения переключателя режимов</translation>
    </message>
    <message>
        <source>Not All Disks in the External RAID Enclosure are utilized</source>
        <translation>Не все диски внешнего RAID-корпуса используются</translation>
    </message>
    <message>
        <source>One or more disks have not been selected to create an external RAID group. Those disks will be set as enclosure spares until further configuration and cannot be used independently. Would you like to continue?</source>
        <translation>Один или несколько дисков не выбраны для внешней RAID-группы. До дальнейшей настройки они станут резервными дисками корпуса и не смогут использоваться отдельно. Продолжить?</translation>
    </message>
    <message>
        <source>After subtracting system reserved space, the selected disks can only provide %1 of storage space.</source>
        <translation>За вычетом системного резерва выбранные диски дадут только %1 места.</translation>
    </message>
    <message>
        <source>The estimated capacity is smaller than the minimum allowable storage pool capacity (%1). Please select another disk combination.</source>
        <translation>Расчётная ёмкость меньше минимально допустимой ёмкости пула хранения (%1). Выберите другое сочетание дисков.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All of the data on the selected disks will be deleted. Are you sure you want to continue?</source>
        <translation>Все данные на выбранных дисках будут удалены. Продолжить?</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>Уровень RAID</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Диски группы</translation>
    </message>
    <message>
        <source>Resync Priority</source>
        <translation>Приоритет ресинхронизации</translation>
    </message>
    <message>
        <source>Spare Disk Information</source>
        <translation>Сведения о резервных дисках</translation>
    </message>
    <message>
        <source>Spare Disks</source>
        <translation>Резервные диски</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning</source>
        <translation>Запасная область SSD</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Зарезервированное место</translation>
    </message>
</context>
<context>
    <name>CreateRAIDPage</name>
    <message>
        <source>No RAID Groups</source>
        <translation>Нет RAID-групп</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID-группа</translation>
    </message>
</context>
<context>
    <name>CutChange</name>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure shows the new percentage.</source>
        <translation>Zelk Halvenor завершил работу во время изменения запасной области SSD RAID-группы %2 на %1. Теперь, когда корпус прочитан заново, он показывает новое значение в процентах.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure still shows the percentage it had. Please try again.</source>
        <translation>Zelk Halvenor завершил работу во время изменения запасной области SSD RAID-группы %2 на %1. Теперь, когда корпус прочитан заново, он по-прежнему показывает прежнее значение в процентах. Повторите попытку.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure shows the new spare disks.</source>
        <translation>Zelk Halvenor завершил работу во время изменения резервных дисков %1. Теперь, когда корпус прочитан заново, он показывает новые резервные диски.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>Zelk Halvenor завершил работу во время изменения резервных дисков %1. Теперь, когда корпус прочитан заново, он показывает не все изменения. Проверьте его резервные диски и повторите попытку.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure shows the new setting.</source>
        <translation>Zelk Halvenor завершил работу во время изменения настройки звуковых сигналов %1. Теперь, когда корпус прочитан заново, он показывает новую настройку.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure still shows the setting it had. Please try again.</source>
        <translation>Zelk Halvenor завершил работу во время изменения настройки звуковых сигналов %1. Теперь, когда корпус прочитан заново, он по-прежнему показывает прежнюю настройку. Повторите попытку.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure shows the new fan mode.</source>
        <translation>Zelk Halvenor завершил работу во время изменения режима вентилятора %1. Теперь, когда корпус прочитан заново, он показывает новый режим вентилятора.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure still shows the fan mode it had. Please try again.</source>
        <translation>Zelk Halvenor завершил работу во время изменения режима вентилятора %1. Теперь, когда корпус прочитан заново, он по-прежнему показывает прежний режим вентилятора. Повторите попытку.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure shows the new threshold.</source>
        <translation>Zelk Halvenor завершил работу во время изменения порога предупреждения о температуре %1. Теперь, когда корпус прочитан заново, он показывает новый порог.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure still shows the threshold it had. Please try again.</source>
        <translation>Zelk Halvenor завершил работу во время изменения порога предупреждения о температуре %1. Теперь, когда корпус прочитан заново, он по-прежнему показывает прежний порог. Повторите попытку.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure shows the new schedule.</source>
        <translation>Zelk Halvenor завершил работу во время изменения расписания проверки целостности %1. Теперь, когда корпус прочитан заново, он показывает новое расписание.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure still shows the schedule it had. Please try again.</source>
        <translation>Zelk Halvenor завершил работу во время изменения расписания проверки целостности %1. Теперь, когда корпус прочитан заново, он по-прежнему показывает прежнее расписание. Повторите попытку.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the enclosure took them is not known: look at its settings.</source>
        <translation>Zelk Halvenor завершил работу, когда применял новые настройки к %1, которое не отвечало. Неизвестно, приняло ли их устройство: проверьте его настройки.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure shows its new name, %2.</source>
        <translation>Zelk Halvenor завершил работу во время переименования %1. Теперь, когда корпус прочитан заново, он показывает своё новое имя: %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure still shows its old name. Please try again.</source>
        <translation>Zelk Halvenor завершил работу во время переименования %1. Теперь, когда корпус прочитан заново, он по-прежнему показывает своё старое имя. Повторите попытку.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure shows the new priority.</source>
        <translation>Zelk Halvenor завершил работу во время изменения приоритета ресинхронизации RAID-группы %1 на %2. Теперь, когда корпус прочитан заново, он показывает новый приоритет.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure still shows the priority it had. Please try again.</source>
        <translation>Zelk Halvenor завершил работу во время изменения приоритета ресинхронизации RAID-группы %1 на %2. Теперь, когда корпус прочитан заново, он по-прежнему показывает прежний приоритет. Повторите попытку.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made the change is not known: look at its RAID groups.</source>
        <translation>Zelk Halvenor завершил работу, когда настраивал группы RAID на %1. Неизвестно, выполнило ли устройство изменение: проверьте его группы RAID.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the expansion.</source>
        <translation>Zelk Halvenor завершил работу во время расширения RAID-группы %2 на %1. Теперь, когда корпус прочитан заново, он показывает расширение.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor завершил работу во время расширения RAID-группы %2 на %1. Теперь, когда корпус прочитан заново, он показывает RAID-группу в прежнем виде. Повторите попытку.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the migration.</source>
        <translation>Zelk Halvenor завершил работу во время миграции RAID-группы %2 на %1. Теперь, когда корпус прочитан заново, он показывает миграцию.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor завершил работу во время миграции RAID-группы %2 на %1. Теперь, когда корпус прочитан заново, он показывает RAID-группу в прежнем виде. Повторите попытку.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows the new RAID group.</source>
        <translation>Служба Zelk Halvenor остановилась во время создания RAID-группы в %1. Теперь, когда она снова работает, корпус показывает новую RAID-группу.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Служба Zelk Halvenor остановилась во время создания RAID-группы в %1. Теперь, когда она снова работает, корпус не показывает новой RAID-группы. Повторите попытку.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows the new RAID group.</source>
        <translation>%1 снова подключен и показывает новую RAID-группу.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 снова подключен, но не показывает новой RAID-группы. Повторите попытку.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new RAID group.</source>
        <translation>%1 снова отвечает и показывает новую RAID-группу.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 снова отвечает, но не показывает новой RAID-группы. Повторите попытку.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows the new RAID group.</source>
        <translation>Zelk Halvenor завершил работу во время создания RAID-группы в %1. Теперь, когда корпус прочитан заново, он показывает новую RAID-группу.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Zelk Halvenor завершил работу во время создания RAID-группы в %1. Теперь, когда корпус прочитан заново, он не показывает новой RAID-группы. Повторите попытку.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure shows that the RAID group was removed.</source>
        <translation>Служба Zelk Halvenor остановилась во время удаления RAID-группы из %1. Теперь, когда она снова работает, корпус показывает, что RAID-группа удалена.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Служба Zelk Halvenor остановилась во время удаления RAID-группы из %1. Теперь, когда она снова работает, корпус по-прежнему показывает RAID-группу. Повторите попытку.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows that the RAID group was removed.</source>
        <translation>%1 снова подключен, и он показывает, что RAID-группа удалена.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 снова подключен, но по-прежнему показывает RAID-группу. Повторите попытку.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows that the RAID group was removed.</source>
        <translation>%1 снова отвечает, и он показывает, что RAID-группа удалена.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 снова отвечает, но по-прежнему показывает RAID-группу. Повторите попытку.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure shows that the RAID group was removed.</source>
        <translation>Zelk Halvenor завершил работу во время удаления RAID-группы из %1. Теперь, когда корпус прочитан заново, он показывает, что RAID-группа удалена.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Zelk Halvenor завершил работу во время удаления RAID-группы из %1. Теперь, когда корпус прочитан заново, он по-прежнему показывает RAID-группу. Повторите попытку.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it took the new settings is not known: look at its settings.</source>
        <translation>%1 снова отвечает, но неизвестно, принял ли он новые настройки: проверьте его настройки.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it made the change is not known: look at its RAID groups.</source>
        <translation>%1 снова отвечает, но неизвестно, выполнил ли он изменение: проверьте его RAID-группы.</translation>
    </message>
    <message>
        <source>%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the enclosure answers again.</source>
        <translation>Корпус %1 не ответил, поэтому пока неизвестно, выполнил ли он изменение. Вы узнаете об этом здесь, как только корпус снова ответит.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows its new name, %2.</source>
        <translation>%1 снова отвечает и показывает своё новое имя: %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows its old name. Please try again.</source>
        <translation>%1 снова отвечает, но по-прежнему показывает своё старое имя. Повторите попытку.</translation>
    </message>
    <message>
        <source>%2 answers again, and it shows the new resync priority of RAID Group %1.</source>
        <translation>%2 снова отвечает и показывает новый приоритет ресинхронизации RAID-группы %1.</translation>
    </message>
    <message>
        <source>%2 answers again, and it still shows the resync priority RAID Group %1 had. Please try again.</source>
        <translation>%2 снова отвечает, но по-прежнему показывает прежний приоритет ресинхронизации RAID-группы %1. Повторите попытку.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2.</source>
        <translation>%1 снова отвечает и показывает новое значение запасной области SSD RAID-группы %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 had. Please try again.</source>
        <translation>%1 снова отвечает, но по-прежнему показывает прежнее значение запасной области SSD RAID-группы %2. Повторите попытку.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows RAID Group %2 as it was. Please try again.</source>
        <translation>%1 снова отвечает, но показывает RAID-группу %2 в прежнем виде. Повторите попытку.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the expansion of RAID Group %2.</source>
        <translation>%1 снова отвечает и показывает расширение RAID-группы %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the migration of RAID Group %2.</source>
        <translation>%1 снова отвечает и показывает миграцию RAID-группы %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new spare disks.</source>
        <translation>%1 снова отвечает и показывает новые резервные диски.</translation>
    </message>
    <message>
        <source>%1 answers again, and it does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>%1 снова отвечает, но показывает не все изменения. Проверьте его резервные диски и повторите попытку.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new setting.</source>
        <translation>%1 снова отвечает и показывает новую настройку.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the setting it had. Please try again.</source>
        <translation>%1 снова отвечает, но по-прежнему показывает прежнюю настройку. Повторите попытку.</translation>
    </message>
</context>
<context>
    <name>DeviceNaming</name>
    <message>
        <source>Model:</source>
        <translation>Модель:</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Имя устройства:</translation>
    </message>
    <message>
        <source>Give the device a custom name to help identify it more easily.</source>
        <translation>Задайте устройству собственное имя, чтобы его было проще узнать.</translation>
    </message>
    <message>
        <source>The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, - (hyphen).</source>
        <translation>Имя должно содержать от 1 до 14 символов из следующих групп: A–Z, a–z, 0–9, - (дефис).</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Переименование устройства</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure could not be reached.</source>
        <translation>Имя %1 не изменено: не удалось связаться с корпусом.</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure refused the new name.</source>
        <translation>Имя %1 не изменено: корпус отклонил новое имя.</translation>
    </message>
</context>
<context>
    <name>DiskComboBox</name>
    <message>
        <source>Capacity: %1</source>
        <translation>Ёмкость: %1</translation>
    </message>
    <message>
        <source>SSDs and HDDs can not be used in the same RAID group</source>
        <translation>SSD и HDD нельзя использовать в одной RAID-группе</translation>
    </message>
    <message>
        <source>A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect the disks.</source>
        <translation>RAID-группа может содержать только диски одного типа (только HDD или только SSD). Выберите диски заново.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Диск %1</translation>
    </message>
    <message>
        <source> (Capacity: %1)</source>
        <translation> (ёмкость: %1)</translation>
    </message>
</context>
<context>
    <name>DiskDetailsPanel</name>
    <message>
        <source>Good</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>Данные S.M.A.R.T.:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Ёмкость:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Тип шины:</translation>
    </message>
    <message>
        <source>Power-on hours:</source>
        <translation>Время работы:</translation>
    </message>
    <message>
        <source>Total host writes:</source>
        <translation>Записано хостом:</translation>
    </message>
    <message>
        <source>Total NAND writes:</source>
        <translation>Записано в NAND:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Оставшийся ресурс:</translation>
    </message>
    <message>
        <source>SSD Trim:</source>
        <translation>SSD Trim:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Подробнее</translation>
    </message>
</context>
<context>
    <name>DiskInfoPage</name>
    <message>
        <source>Disk</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Производитель / модель</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Ёмкость</translation>
    </message>
    <message>
        <source>RAID Group / Spare</source>
        <translation>RAID-группа / резервный диск</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Показать:</translation>
    </message>
    <message>
        <source>All disks</source>
        <translation>Все диски</translation>
    </message>
    <message>
        <source>Disks installed: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</source>
        <translation>Установлено дисков: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Диск %1</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Во внешнем RAID-устройстве Zelk установлен внешний RAID-адаптер PXA:
Устройство: %1 (%2)
Диск: %3
Эта конфигурация не поддерживается. RAID-адаптер PXA должен быть установлен в компьютер или NAS.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Несовместимая конфигурация внешнего RAID-устройства</translation>
    </message>
    <message>
        <source>Scan Disks for Bad Blocks</source>
        <translation>Проверка дисков на сбойные блоки</translation>
    </message>
    <message>
        <source>Are you sure you want to stop scanning disks for bad blocks?</source>
        <translation>Остановить проверку дисков на сбойные блоки?</translation>
    </message>
    <message>
        <source>This might take a long time. Continue?</source>
        <translation>Это может занять много времени. Продолжить?</translation>
    </message>
    <message>
        <source>Enable SSD Trim?</source>
        <translation>Включить SSD Trim?</translation>
    </message>
    <message>
        <source>SSD Trim has been enabled.</source>
        <translation>SSD Trim включён.</translation>
    </message>
    <message>
        <source>Estimated remaining life is a manufacturer-specific value calculated by the disk&apos;s firmware. When the value reaches 0, you should replace the disk.

This information is only available for SSDs.</source>
        <translation>Оставшийся ресурс — значение, которое рассчитывает прошивка диска по методике производителя. Когда оно достигнет 0, диск следует заменить.

Эти данные доступны только для SSD.</translation>
    </message>
    <message>
        <source>SSD Trim cleans deleted data blocks on the disk to maintain SSD write performance.</source>
        <translation>SSD Trim очищает блоки удалённых данных, чтобы сохранить скорость записи SSD.</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>Остановить проверку</translation>
    </message>
    <message>
        <source>Scan for Bad Blocks</source>
        <translation>Проверить на сбойные блоки</translation>
    </message>
    <message numerus="yes">
        <source>S.M.A.R.T. polling time: %n minute(s)</source>
        <translation>
            <numerusform>Интервал опроса S.M.A.R.T.: %n минута</numerusform>
            <numerusform>Интервал опроса S.M.A.R.T.: %n минуты</numerusform>
            <numerusform>Интервал опроса S.M.A.R.T.: %n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>RAID-группа %1</translation>
    </message>
    <message>
        <source>Dedicated Spare</source>
        <translation>Выделенный резервный диск</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Резервный диск корпуса</translation>
    </message>
    <message>
        <source>Disk %1
%2</source>
        <translation>Диск %1
%2</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Проверка на сбойные блоки...(%1%)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>power-on time: days, hours</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>Интервал опроса S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>%1 - %2 %3 of %4</source>
        <translation>%1 – %2 %3 из %4</translation>
    </message>
</context>
<context>
    <name>DownloadAPP</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>The download stalled.</source>
        <translation>Загрузка остановилась.</translation>
    </message>
    <message>
        <source>The download address does not name a file this program can use.</source>
        <translation>Адрес загрузки не указывает на файл, который может использовать эта программа.</translation>
    </message>
    <message>
        <source>Downloads use HTTPS.</source>
        <translation>Загрузки выполняются по HTTPS.</translation>
    </message>
    <message>
        <source>Could not write into %1.</source>
        <translation>Не удалось выполнить запись в %1.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Загрузка отменена.</translation>
    </message>
    <message>
        <source>Could not write the downloaded file.</source>
        <translation>Не удалось записать загруженный файл.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Ответ сервера: %1.</translation>
    </message>
    <message>
        <source>The downloaded file has the wrong size.</source>
        <translation>Неверный размер загруженного файла.</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Загруженный файл повреждён.</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>Не удалось сохранить %1.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the file is larger than %1, and no package is that large.</source>
        <translation>Загрузка остановлена, а её неполный файл удалён: файл больше %1, а пакетов такого размера не бывает.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the server sent more than the length it announced.</source>
        <translation>Загрузка остановлена, а её неполный файл удалён: сервер прислал больше данных, чем объявил.</translation>
    </message>
    <message>
        <source>The server sent the file in an encoding that was not asked for (%1).</source>
        <translation>Сервер отправил файл в кодировке, которая не запрашивалась (%1).</translation>
    </message>
</context>
<context>
    <name>EnclosurePicture</name>
    <message>
        <source>Disk %1: Error</source>
        <translation>Диск %1: ошибка</translation>
    </message>
    <message>
        <source>Disk %1: Warning</source>
        <translation>Диск %1: предупреждение</translation>
    </message>
    <message>
        <source>Disk %1: Good</source>
        <translation>Диск %1: норма</translation>
    </message>
    <message>
        <source>Disk %1: Empty</source>
        <translation>Диск %1: пусто</translation>
    </message>
    <message>
        <source>Disk Slots</source>
        <translation>Отсеки дисков</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Корпус</translation>
    </message>
    <message>
        <source>Enclosure Information</source>
        <translation>Сведения о корпусе</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation>Системные журналы</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Display item: %1-%2, Total: %3</source>
        <translation>Записи: %1–%2, всего: %3</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation>Не удалось сохранить журнал событий в %1.
%2</translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation>Не удалось очистить системные журналы.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Журнал событий</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Ключевое слово</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>FWInfoPage</name>
    <message>
        <source>Unable to retrieve the latest firmware version.</source>
        <translation>Не удалось получить последнюю версию прошивки.</translation>
    </message>
    <message>
        <source>Unable to check for firmware updates. No network connection is available.</source>
        <translation>Невозможно проверить обновления прошивки: нет подключения к сети.</translation>
    </message>
    <message>
        <source>Connect to the Internet to check for the latest firmware, or manually update using a local file.</source>
        <translation>Подключитесь к Интернету, чтобы проверить наличие новой прошивки, или обновите её вручную из локального файла.</translation>
    </message>
    <message>
        <source>New firmware is available.</source>
        <translation>Доступна новая прошивка.</translation>
    </message>
    <message>
        <source>Unmount Volumes and Restart Enclosure to Finish the Update</source>
        <translation>Отключите тома и перезапустите корпус, чтобы завершить обновление</translation>
    </message>
    <message>
        <source>Checking the latest firmware version...</source>
        <translation>Проверка последней версии прошивки...</translation>
    </message>
    <message>
        <source>The latest firmware version is installed.</source>
        <translation>Установлена последняя версия прошивки.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Текущая версия прошивки:</translation>
    </message>
    <message>
        <source>Latest firmware version:</source>
        <translation>Последняя версия прошивки:</translation>
    </message>
    <message>
        <source>Update method:</source>
        <translation>Способ обновления:</translation>
    </message>
    <message>
        <source>Automatically install the latest firmware version</source>
        <translation>Автоматически установить последнюю версию прошивки</translation>
    </message>
    <message>
        <source>Select a local firmware file:</source>
        <translation>Выбрать локальный файл прошивки:</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Обновить прошивку</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Download Debug Log</source>
        <translation>Загрузить журнал отладки</translation>
    </message>
    <message>
        <source>Go to </source>
        <translation>Перейдите на </translation>
    </message>
    <message>
        <source> to manually download firmware updates</source>
        <translation>, чтобы загрузить обновления прошивки вручную</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>Выбор файла прошивки</translation>
    </message>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>Файлы прошивки (*.img)</translation>
    </message>
    <message>
        <source>Failed to open the firmware file.</source>
        <translation>Не удалось открыть файл прошивки.</translation>
    </message>
    <message>
        <source>Cannot downgrade firmware.</source>
        <translation>Откат прошивки невозможен.</translation>
    </message>
    <message>
        <source>The new firmware has been written to the enclosure. To start it, unmount all volumes and then restart the enclosure.</source>
        <translation>Новая прошивка записана в корпус. Чтобы запустить её, отключите все тома и перезапустите корпус.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Firmware File</source>
        <translation>Файл прошивки</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Сервер обновлений недоступен.</translation>
    </message>
    <message>
        <source>Update server: %1. You can update manually using a local file.</source>
        <translation>Сервер обновлений: %1. Можно обновить вручную из локального файла.</translation>
    </message>
    <message>
        <source>The installed firmware version could not be compared with the latest release.</source>
        <translation>Не удалось сравнить установленную версию прошивки с последним выпуском.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; does not match the %2. Firmware files carry the name of the model they are for; use the file under the name it was published with.</source>
        <translation>Имя файла «%1» не подходит для %2. Файлы прошивки содержат в имени модель, для которой они предназначены; используйте файл под тем именем, под которым он был опубликован.</translation>
    </message>
    <message>
        <source>The downloaded firmware is not the latest release that the update server lists. Nothing was installed.</source>
        <translation>Загруженная прошивка не является последним выпуском, указанным сервером обновлений. Ничего не установлено.</translation>
    </message>
    <message>
        <source>This firmware file is for the %1 and cannot be installed on the %2. Nothing was sent to the enclosure.</source>
        <translation>Этот файл прошивки предназначен для %1 и не может быть установлен на %2. В корпус ничего не отправлено.</translation>
    </message>
    <message>
        <source>The installed firmware version cannot be read.</source>
        <translation>Не удается прочитать версию установленной прошивки.</translation>
    </message>
    <message>
        <source>The latest firmware version could not be checked.</source>
        <translation>Не удалось проверить последнюю версию прошивки.</translation>
    </message>
    <message>
        <source>Check again, or update manually using a local file.</source>
        <translation>Проверьте ещё раз или обновите вручную с помощью локального файла.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>The latest firmware version was not checked.</source>
        <translation>Последняя версия прошивки не проверялась.</translation>
    </message>
    <message>
        <source>Check now, or update manually using a local file.</source>
        <translation>Проверьте сейчас или обновите вручную с помощью локального файла.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Проверить сейчас</translation>
    </message>
    <message>
        <source>The last firmware update of this enclosure did not finish.</source>
        <translation>Последнее обновление прошивки этого корпуса не было завершено.</translation>
    </message>
    <message>
        <source>The enclosure was disconnected while its firmware was being updated. Update the firmware again.</source>
        <translation>Корпус был отключён во время обновления прошивки. Обновите прошивку ещё раз.</translation>
    </message>
</context>
<context>
    <name>FWSwitch</name>
    <message>
        <source>%1 Series</source>
        <translation>Серия %1</translation>
    </message>
    <message>
        <source>For more information, download the user guide at %1.</source>
        <translation>Подробнее — в руководстве пользователя на %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Модель:</translation>
    </message>
    <message>
        <source>Select an external RAID device model to view all of its Mode switch positions.</source>
        <translation>Выберите модель внешнего RAID-устройства, чтобы увидеть все положения его переключателя режимов.</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Положения переключателя режимов</translation>
    </message>
</context>
<context>
    <name>FWUpdateRemind</name>
    <message>
        <source>The firmware that you are trying to install is older than the currently installed version. Downgrading the firmware might result in data loss or data corruption, and certain features might stop working.

Ensure to back up all data on the device before downgrading. Zelk is not responsible for any data loss or other damage that result from this action.</source>
        <translation>Устанавливаемая прошивка старше текущей. Откат прошивки может привести к потере или повреждению данных, а некоторые функции могут перестать работать.

Перед откатом создайте резервную копию всех данных на устройстве. Zelk не несёт ответственности за потерю данных или иной ущерб, вызванный этим действием.</translation>
    </message>
    <message>
        <source>I have read the above and understand the risks of downgrading the firmware.</source>
        <translation>Я прочитал(а) текст выше и понимаю риски отката прошивки.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Firmware Downgrade Warning</source>
        <translation>Предупреждение об откате прошивки</translation>
    </message>
</context>
<context>
    <name>FanSetting</name>
    <message>
        <source>%1 refused the new fan mode.</source>
        <translation>%1 отклонил новый режим вентилятора.</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Режим вентилятора:</translation>
    </message>
    <message>
        <source>When set to Auto, the fan speed changes automatically according to the internal temperature of the device.</source>
        <translation>В режиме «Авто» скорость вентилятора меняется автоматически в зависимости от температуры внутри устройства.</translation>
    </message>
    <message>
        <source>Configure Fan Mode</source>
        <translation>Настройка режима вентилятора</translation>
    </message>
</context>
<context>
    <name>GroupChangeRule</name>
    <message>
        <source>The RAID group is degraded: one of its disks is missing or has failed. Put a good disk in its place and wait until the group is rebuilt, then try again.</source>
        <translation>RAID-группа деградирована: один из её дисков отсутствует или отказал. Установите на его место исправный диск, дождитесь восстановления группы и повторите попытку.</translation>
    </message>
    <message>
        <source>The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.</source>
        <translation>RAID-группа восстанавливается. Дождитесь окончания восстановления и повторите попытку.</translation>
    </message>
    <message>
        <source>The RAID group has failed: it can no longer be changed.</source>
        <translation>RAID-группа отказала: её больше нельзя изменить.</translation>
    </message>
    <message>
        <source>A task associated with the selected RAID group is still running. Wait until the task has finished and try again.</source>
        <translation>Для выбранной RAID-группы ещё выполняется задача. Дождитесь её завершения и повторите попытку.</translation>
    </message>
    <message>
        <source>The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the group takes no change until its state is known again.</source>
        <translation>Корпус сообщает состояние RAID-группы, неизвестное Zelk Halvenor: группу нельзя изменить, пока её состояние снова не станет известным.</translation>
    </message>
</context>
<context>
    <name>InfoPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>InitInfoPage</name>
    <message>
        <source>Device initialization might take a long time. Initialization time depends on the size of the installed disks.</source>
        <translation>Инициализация устройства может занять много времени. Длительность зависит от объёма установленных дисков.</translation>
    </message>
    <message>
        <source>Some of the disks were previously installed in a KV-CT:
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>Некоторые диски ранее были установлены в KV-CT:
- Нажмите «Инициализировать устройство», чтобы сбросить KV-CT к заводским настройкам и удалить все данные на дисках.
- Нажмите «Восстановить конфигурацию хранения», чтобы восстановить настройки хранения (но не настройки устройства) без удаления данных на дисках.</translation>
    </message>
    <message>
        <source>Failed to initializing. Please try again.</source>
        <translation>Не удалось выполнить инициализацию. Повторите попытку.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>No disks detected. Install one or more disks to initialize the device.</source>
        <translation>Диски не обнаружены. Установите один или несколько дисков, чтобы инициализировать устройство.</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Инициализировать устройство</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Восстановить конфигурацию хранения</translation>
    </message>
    <message>
        <source>Click Initialize Device to start using the %1.</source>
        <translation>Нажмите «Инициализировать устройство», чтобы начать работу с %1.</translation>
    </message>
    <message>
        <source>Enclosure not initialized</source>
        <translation>Корпус не инициализирован</translation>
    </message>
    <message>
        <source>%1 did not answer whether the storage configuration on its disks can be restored. Zelk Halvenor asks it again.
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>Корпус %1 не ответил, можно ли восстановить конфигурацию хранения на его дисках. Zelk Halvenor спросит снова.
- Нажмите «Инициализировать устройство», чтобы сбросить KV-CT к заводским настройкам и удалить все данные на дисках.
- Нажмите «Восстановить конфигурацию хранения», чтобы восстановить настройки хранения (но не настройки устройства) без удаления данных на дисках.</translation>
    </message>
</context>
<context>
    <name>KavoToolTip</name>
    <message>
        <source>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Learn more: Mode Switch Positions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Подробнее: положения переключателя режимов&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>KavoToolTip2</name>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Manufacturer / Model:</source>
        <translation>Производитель / модель:</translation>
    </message>
    <message>
        <source>Disk type:</source>
        <translation>Тип диска:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Ёмкость:</translation>
    </message>
    <message>
        <source>RAID group:</source>
        <translation>RAID-группа:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>Данные S.M.A.R.T.:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Тип шины:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Оставшийся ресурс:</translation>
    </message>
    <message>
        <source>Disk %1 Information</source>
        <translation>Сведения о диске %1</translation>
    </message>
    <message>
        <source>&lt;u&gt;Error&lt;/u&gt;</source>
        <translation>&lt;u&gt;Ошибка&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Warning&lt;/u&gt;</source>
        <translation>&lt;u&gt;Предупреждение&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Good&lt;/u&gt;</source>
        <translation>&lt;u&gt;Норма&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Диск %1</translation>
    </message>
</context>
<context>
    <name>KavoToolTip3</name>
    <message>
        <source>%1 rpm</source>
        <translation>%1 об/мин</translation>
    </message>
    <message>
        <source>Enclosure health:</source>
        <translation>Состояние корпуса:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Производитель:</translation>
    </message>
    <message>
        <source>Enclosure model:</source>
        <translation>Модель корпуса:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Серийный номер:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Версия прошивки:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Тип шины:</translation>
    </message>
    <message>
        <source>System temperature:</source>
        <translation>Температура системы:</translation>
    </message>
    <message>
        <source>System fan speed:</source>
        <translation>Скорость системного вентилятора:</translation>
    </message>
    <message>
        <source>System fan %1 speed:</source>
        <translation>Скорость системного вентилятора %1:</translation>
    </message>
    <message>
        <source>CPU fan speed:</source>
        <translation>Скорость вентилятора ЦП:</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Режим вентилятора:</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>Сведения: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Норма</translation>
    </message>
</context>
<context>
    <name>LanguageSupport</name>
    <message>
        <source>English</source>
        <comment>native name of the language of this translation</comment>
        <translation>Русский</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale of this translation: language_TERRITORY, e.g. de_DE</comment>
        <translation>ru_RU</translation>
    </message>
</context>
<context>
    <name>LicenseInfo</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>LocateNAS</name>
    <message>
        <source>Locating Enclosure</source>
        <translation>Поиск корпуса</translation>
    </message>
    <message>
        <source>Locating %1 (Serial No. %2)...</source>
        <translation>Поиск %1 (серийный № %2)...</translation>
    </message>
    <message>
        <source>The drive LEDs will blink and the enclosure will beep until you press &quot;Stop&quot;.</source>
        <translation>Индикаторы дисков будут мигать, а корпус — подавать сигнал, пока вы не нажмёте «Стоп».</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Select device:</source>
        <translation>Устройство:</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>Подключение %1</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>RAID Overview</source>
        <translation>Обзор RAID</translation>
    </message>
    <message>
        <source>You can click &quot; + Storage&quot; to create a RAID group or format the individual disk to use as a storage space.</source>
        <translation>Нажмите « + Storage», чтобы создать RAID-группу или отформатировать отдельный диск для хранения данных.</translation>
    </message>
    <message>
        <source>RAID
Configuration</source>
        <translation>Настройка
RAID</translation>
    </message>
    <message>
        <source>Disk
Information</source>
        <translation>Сведения
о дисках</translation>
    </message>
    <message>
        <source>Spare Disk
Settings</source>
        <translation>Резервные
диски</translation>
    </message>
    <message>
        <source>Firmware
Information</source>
        <translation>Сведения
о прошивке</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Открытое и стороннее ПО</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Быстрый старт</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Положения переключателя режимов</translation>
    </message>
    <message>
        <source>Serial No.: %1</source>
        <translation>Серийный №: %1</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1, RAID-группа %2</translation>
    </message>
    <message>
        <source>Disk Overview</source>
        <translation>Обзор дисков</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Отдельный диск %1</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Edit Alert</source>
        <translation>Изменить оповещение</translation>
    </message>
    <message>
        <source>Unmount Volumes</source>
        <translation>Отключить тома</translation>
    </message>
    <message>
        <source>About Zelk Halvenor</source>
        <translation>О программе Zelk Halvenor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Деградирован</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Не отформатировано</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Не распознано</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>The external RAID device contains two degraded RAID 1 groups. To rebuild one of the groups, disconnect the RAID device and then replace one of the drives with a new drive.</source>
        <translation>Внешнее RAID-устройство содержит две деградировавшие группы RAID 1. Чтобы перестроить одну из них, отключите RAID-устройство и замените один из дисков новым.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Если хост-устройство перестанет питать %1, перестроение RAID приостановится до восстановления питания.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 переходит в спящий режим и приостанавливает перестроение RAID, если USB-кабель отключён от корпуса или хост-компьютер переходит в режим гибернации, ожидания или сна.
%1 возобновит перестроение RAID после выхода из спящего режима.</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>Перестроение RAID</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Журнал событий</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Корпус</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>Не отвечает</translation>
    </message>
</context>
<context>
    <name>MaintenanceStyle</name>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1, RAID-группа %2</translation>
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
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
</context>
<context>
    <name>NoDevicePage</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Открытое и стороннее ПО</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Быстрый старт</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Положения переключателя режимов</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>Устройства не найдены</translation>
    </message>
    <message>
        <source>Ensure that the external storage device is powered on and connected to your computer. If your computer cannot detect the device, disconnect then reconnect the device to the computer. Alternatively, power off the device, disconnect then reconnect the power cord to the device, and power on the device again.</source>
        <translation>Убедитесь, что внешнее устройство хранения включено и подключено к компьютеру. Если компьютер не обнаруживает устройство, отключите его и подключите снова. Можно также выключить устройство, отсоединить и снова подсоединить кабель питания, а затем включить устройство.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be reached. They are shown again as soon as the service runs again.</source>
        <translation>Служба Zelk Halvenor остановлена, поэтому корпуса, подключённые по USB, недоступны. Они снова появятся, как только служба заработает.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Журнал событий</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not create the connection for its service (%1), so enclosures connected by USB cannot be reached. Check that the service is installed and that you are a member of the group &quot;%2&quot; (log out and log in again after joining it), then restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor не удалось создать соединение для своей службы (%1), поэтому корпуса, подключённые по USB, недоступны. Убедитесь, что служба установлена и что вы входите в группу «%2» (после добавления в группу выйдите из системы и войдите снова), затем перезапустите Zelk Halvenor.</translation>
    </message>
    <message>
        <source>Your user account may not use the Zelk Halvenor service, so enclosures connected by USB cannot be reached. Ask your administrator to add you to the group &quot;%1&quot;, then log out and log in again.</source>
        <translation>Вашей учётной записи не разрешено пользоваться службой Zelk Halvenor, поэтому корпуса, подключённые по USB, недоступны. Попросите администратора добавить вас в группу «%1», затем выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found over its network link: check that the Thunderbolt or USB network link to it is up, and that the firewall lets UDP port 8097 in on that link.</source>
        <translation>Корпус с собственным контроллером (KV-514CT, KV-516CT, KV-518CT, KV-518DT) обнаруживается через своё сетевое подключение: убедитесь, что сетевое подключение Thunderbolt или USB к нему активно и что брандмауэр пропускает входящий трафик UDP на порт 8097 на этом подключении.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service is in use by another user&apos;s Zelk Halvenor, so enclosures connected by USB cannot be reached for now. They are shown as soon as the service is free.</source>
        <translation>Служба Zelk Halvenor занята программой Zelk Halvenor другого пользователя, поэтому корпуса, подключённые по USB, пока недоступны. Они появятся, как только служба освободится.</translation>
    </message>
    <message>
        <source>A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, so it cannot be shown. %2</source>
        <translation>Корпус с собственным контроллером отвечает по адресу %1, но отклоняет пароль Zelk Halvenor, поэтому его нельзя показать. %2</translation>
    </message>
    <message>
        <source>Reading the enclosures connected by USB...</source>
        <translation>Чтение корпусов, подключённых по USB...</translation>
    </message>
</context>
<context>
    <name>OptionFailure</name>
    <message>
        <source>%1 could not be reached, so whether it took the new setting is not known.</source>
        <translation>Не удалось связаться с %1, поэтому неизвестно, применил ли он новую настройку.</translation>
    </message>
</context>
<context>
    <name>PrioritySetting</name>
    <message>
        <source>Resync Priority</source>
        <translation>Приоритет ресинхронизации</translation>
    </message>
    <message>
        <source>Resync Priority:</source>
        <translation>Приоритет ресинхронизации:</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Приоритет работы (низкая скорость)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>По умолчанию (средняя скорость)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Приоритет ресинхронизации (высокая скорость)</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure could not be reached.</source>
        <translation>Приоритет ресинхронизации RAID-группы %1 на %2 не изменён: не удалось связаться с корпусом.</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure refused the change.</source>
        <translation>Приоритет ресинхронизации RAID-группы %1 на %2 не изменён: корпус отклонил изменение.</translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Не выключайте и не отключайте устройство, не выключайте хост-компьютер и не закрывайте Zelk Halvenor до завершения процесса.</translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation>Обновление прошивки...</translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation>Удаление RAID...</translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation>Создание RAID...</translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Процесс может занять время в зависимости от размера создаваемой RAID-группы. Не выключайте и не отключайте устройство, не выключайте хост-компьютер и не закрывайте Zelk Halvenor до завершения процесса.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Инициализация...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Восстановление...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation>Не удалось инициализировать устройство</translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation>Не удалось восстановить конфигурацию хранения</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Восстановить конфигурацию хранения</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Инициализировать устройство</translation>
    </message>
    <message>
        <source>The firmware package does not fit %1, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Пакет прошивки не подходит для %1, поэтому ничего не было записано. Корпус сохраняет текущую прошивку, его можно использовать и перезапускать, как прежде.</translation>
    </message>
    <message>
        <source>%1 refused the firmware image, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Устройство %1 отклонило образ прошивки, поэтому ничего не было записано. Корпус сохраняет текущую прошивку, его можно использовать и перезапускать, как прежде.</translation>
    </message>
    <message>
        <source>The firmware image was refused before anything was written to %1. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Образ прошивки был отклонён до начала записи на %1. Корпус сохраняет текущую прошивку, его можно использовать и перезапускать, как прежде.</translation>
    </message>
    <message>
        <source>Failed to update the firmware of %1. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation>Не удалось обновить прошивку устройства %1. Обновите её ещё раз. Не перезапускайте устройство, пока прошивка не будет успешно обновлена.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that the enclosure is connected and that your user may open the /dev/sg devices (group &quot;disk&quot;), then try again. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Zelk Halvenor не может обратиться к мостовой микросхеме устройства %1, поэтому ничего не было записано. Убедитесь, что корпус подключён и что у вашего пользователя есть доступ к устройствам /dev/sg (группа «disk»), и повторите попытку. Корпус сохраняет текущую прошивку, его можно использовать и перезапускать, как прежде.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was restored.</source>
        <translation>Zelk Halvenor потерял связь с корпусом %1 во время восстановления его конфигурации хранения. Теперь корпус снова отвечает и показывает, что его конфигурация хранения восстановлена.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was initialized.</source>
        <translation>Zelk Halvenor потерял связь с корпусом %1 во время его инициализации. Теперь корпус снова отвечает и показывает, что он инициализирован.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, so whether it was restored is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor потерял связь с корпусом %1 во время восстановления его конфигурации хранения, поэтому пока неизвестно, восстановлена ли она. Убедитесь, что корпус подключён и включён, затем нажмите «Обновить», чтобы найти его снова.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was initialized is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor потерял связь с корпусом %1 во время его инициализации, поэтому пока неизвестно, инициализирован ли он. Убедитесь, что корпус подключён и включён, затем нажмите «Обновить», чтобы найти его снова.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was not restored. Try again.</source>
        <translation>Zelk Halvenor потерял связь с корпусом %1 во время восстановления его конфигурации хранения. Теперь корпус снова отвечает и показывает, что его конфигурация хранения не восстановлена. Повторите попытку.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was not initialized. Try again.</source>
        <translation>Zelk Halvenor потерял связь с корпусом %1 во время его инициализации. Теперь корпус снова отвечает и показывает, что он не инициализирован. Повторите попытку.</translation>
    </message>
    <message>
        <source>%1 could not restore its storage configuration. Restart the enclosure, then try again.</source>
        <translation>Корпусу %1 не удалось восстановить конфигурацию хранения. Перезапустите корпус и повторите попытку.</translation>
    </message>
    <message>
        <source>%1 could not be initialized. Check the status of its disks, remove any abnormal disks from it, and then try again.</source>
        <translation>Не удалось инициализировать корпус %1. Проверьте состояние его дисков, извлеките неисправные диски и повторите попытку.</translation>
    </message>
    <message>
        <source>%1 answers again, but the new firmware was not installed: the enclosure keeps its current firmware and can be used and restarted as before. Update the firmware again.</source>
        <translation>Корпус %1 снова отвечает, но новая прошивка не была установлена: корпус сохраняет текущую прошивку, его можно использовать и перезапускать, как прежде. Обновите прошивку ещё раз.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated, so whether the new firmware was installed is not known yet. Make sure that the enclosure is connected and turned on, then click Reload: the firmware page shows the version it runs.</source>
        <translation>Zelk Halvenor потерял связь с корпусом %1 во время обновления его прошивки, поэтому пока неизвестно, установлена ли новая прошивка. Убедитесь, что корпус подключён и включён, затем нажмите «Обновить»: на странице прошивки будет показана версия, с которой он работает.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it shows that the new firmware was installed.</source>
        <translation>Zelk Halvenor потерял связь с корпусом %1 во время обновления его прошивки. Теперь корпус снова отвечает и показывает, что новая прошивка установлена.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it runs the new firmware %2.</source>
        <translation>Zelk Halvenor потерял связь с корпусом %1 во время обновления его прошивки. Теперь корпус снова отвечает и работает с новой прошивкой %2.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated.</source>
        <translation>Прошивка корпуса %1 обновлена.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated. It now runs firmware %2.</source>
        <translation>Прошивка корпуса %1 обновлена. Теперь он работает с прошивкой %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the enclosure keeps its current firmware and can be used and restarted as before. %2</source>
        <translation>Zelk Halvenor не может обратиться к мостовой микросхеме устройства %1, поэтому ничего не было записано: корпус сохраняет текущую прошивку, его можно использовать и перезапускать, как прежде. %2</translation>
    </message>
    <message>
        <source>%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot tell which firmware it runs. %2</source>
        <translation>Корпус %1 снова отвечает после обновления прошивки, но отклонил пароль Zelk Halvenor, поэтому Zelk Halvenor не может определить, с какой прошивкой он работает. %2</translation>
    </message>
    <message>
        <source>%1 restored its storage configuration and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>Корпус %1 восстановил конфигурацию хранения и перезапустился, но отклонил пароль Zelk Halvenor, поэтому Zelk Halvenor не может проверить его или управлять им. %2</translation>
    </message>
    <message>
        <source>%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>Корпус %1 инициализирован и перезапустился, но отклонил пароль Zelk Halvenor, поэтому Zelk Halvenor не может проверить его или управлять им. %2</translation>
    </message>
    <message>
        <source>Its administrator password was changed elsewhere. Set it back with the tool that changed it, or see the enclosure&apos;s user guide for how to reset its password, then click Reload.</source>
        <translation>Его пароль администратора был изменён в другом месте. Верните прежний пароль тем же средством, которым он был изменён, или узнайте в руководстве пользователя корпуса, как сбросить его пароль, затем нажмите «Обновить».</translation>
    </message>
    <message>
        <source>%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what happened.</source>
        <translation>Корпус %1 недоступен. Zelk Halvenor ждёт, пока он снова ответит, и затем сообщит, что произошло.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated. The update has stopped.</source>
        <translation>Корпус %1 был отключён во время обновления его прошивки. Обновление остановлено.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated, so the update did not finish. Connect the enclosure again: its firmware page then offers the update again.</source>
        <translation>Корпус %1 был отключён во время обновления его прошивки, поэтому обновление не было завершено. Подключите корпус снова: на его странице прошивки обновление будет предложено ещё раз.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Перестроение...(%1%)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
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
        <translation>Одиночный диск</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>Подключение %1</translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation>Несколько подключений Thunderbolt</translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation>Диск %1(%2 %3)</translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation>Расширение...(%1%)</translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation>Проверка целостности...(%1%)</translation>
    </message>
    <message>
        <source>Migrating...(%1%)</source>
        <translation>Миграция...(%1%)</translation>
    </message>
    <message>
        <source>Synchronizing...(%1%)</source>
        <translation>Синхронизация...(%1%)</translation>
    </message>
    <message>
        <source>No initialize</source>
        <translation>Не инициализировано</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>байт</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>байт</translation>
    </message>
    <message>
        <source>External RAID device connected. Device: %1.</source>
        <translation>Внешнее RAID-устройство подключено. Устройство: %1.</translation>
    </message>
    <message>
        <source>External RAID device disconnected. Device: %1.</source>
        <translation>Внешнее RAID-устройство отключено. Устройство: %1.</translation>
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
        <translation>Подключено по шине «%2». Устройство: %1.</translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation>Начато обновление прошивки внешнего RAID-устройства. Устройство: %1.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Обновление прошивки внешнего RAID-устройства завершено. Устройство: %1, старая версия: %2, новая версия: %3.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation>Обновление прошивки внешнего RAID-устройства завершено. Устройство: %1.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Не удалось обновить прошивку внешнего RAID-устройства. Устройство: %1, старая версия: %2, новая версия: %3.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation>Не удалось обновить прошивку внешнего RAID-устройства. Устройство: %1.</translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Перестроение внешней RAID-группы завершено. RAID-группа: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Начато перестроение внешней RAID-группы. RAID-группа: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation>Внешняя RAID-группа отказала. RAID-группа: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Не удалось перестроить внешнюю RAID-группу. RAID-группа: %1, устройство: %2. Проверьте состояние устройства и всех дисков группы.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation>Внешняя RAID-группа деградировала. RAID-группа: %1, устройство: %2. Проверьте состояние всех дисков группы.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation>Внешняя RAID-группа деградировала. RAID-группа: %1, устройство: %2. Выполняется попытка перестроения RAID...</translation>
    </message>
    <message>
        <source>Disk connected. Disk: %2, Device: %1.</source>
        <translation>Диск подключён. Диск: %2, устройство: %1.</translation>
    </message>
    <message>
        <source>Disk disconnected. Disk: %2, Device: %1.</source>
        <translation>Диск отключён. Диск: %2, устройство: %1.</translation>
    </message>
    <message>
        <source>Disk failed. Disk: %2, Device: %1.</source>
        <translation>Диск отказал. Диск: %2, устройство: %1.</translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation>Обнаружен неисправный диск. Проверьте диск на ошибки. Диск: %2, устройство: %1.</translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Начато создание внешней RAID-группы. RAID-группа: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Создание внешней RAID-группы завершено. RAID-группа: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Не удалось создать внешнюю RAID-группу. RAID-группа: %1, устройство: %2. Проверьте состояние устройства и всех дисков группы.</translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Начато удаление внешней RAID-группы. RAID-группа: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Удаление внешней RAID-группы завершено. RAID-группа: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Не удалось удалить внешнюю RAID-группу. RAID-группа: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation>Выделенный резервный диск назначен RAID-группе. RAID-группа: %1, диск: %2, устройство: %3.</translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Выделенный резервный диск откреплён от RAID-группы. RAID-группа: %1, диск: %2, устройство: %3.</translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation>Не удалось назначить выделенный резервный диск RAID-группе. RAID-группа: %1, диск: %2, устройство: %3.</translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Не удалось открепить выделенный резервный диск от RAID-группы. RAID-группа: %1, диск: %2, устройство: %3.</translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Начата проверка на сбойные блоки. Диск: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Не удалось проверить на сбойные блоки. Диск: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Проверка на сбойные блоки завершена. Диск: %1, устройство: %3, найдено сбойных блоков: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation>Проверка на сбойные блоки остановлена пользователем. Диск: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Проверка на сбойные блоки остановлена пользователем. Диск: %1, устройство: %3, найдено сбойных блоков: %2.</translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation>Изменён приоритет ресинхронизации внешней RAID-группы. RAID-группа: %1, устройство: %2, новый приоритет: %3.</translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation>Состояние диска вернулось к норме. Диск: %2, устройство: %1.</translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation>При опросе S.M.A.R.T. обнаружена ошибка диска. Диск: %2, устройство: %1.</translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation>Температура диска ниже порога предупреждения. Диск: %2, устройство: %1.</translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation>Предупреждение о температуре диска. Диск: %2, устройство: %1, текущая температура: %3, порог: %4.</translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation>Порог предупреждения о температуре установлен на %1. Устройство: %2.</translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation>Не удалось установить порог предупреждения о температуре. Устройство: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation>Скорость вентилятора: «Авто». Устройство: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation>Скорость вентилятора: «Высокая». Устройство: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation>Скорость вентилятора: «Низкая». Устройство: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation>Скорость вентилятора: «Средняя». Устройство: %1.</translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation>Не удалось задать скорость вентилятора. Устройство: %1.</translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation>Начата инициализация внешнего RAID-устройства. Устройство: %1.</translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation>Инициализация внешнего RAID-устройства завершена. Устройство: %1.</translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation>Не удалось инициализировать внешнее RAID-устройство. Устройство: %1.</translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Начато восстановление конфигурации хранения внешнего RAID-устройства. Устройство: %1.</translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Восстановление конфигурации хранения внешнего RAID-устройства завершено. Устройство: %1.</translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation>Не удалось восстановить конфигурацию хранения внешнего RAID-устройства. Устройство: %1.</translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Звуковые сигналы внешнего RAID-корпуса включены. Корпус: %1.</translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Звуковые сигналы внешнего RAID-корпуса выключены. Корпус: %1.</translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Задано собственное имя внешнего RAID-корпуса. Корпус: %1.</translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Не удалось задать собственное имя внешнего RAID-корпуса. Корпус: %1.</translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Миграция RAID-группы завершена. RAID-группа: %1, устройство: %2, новый тип RAID: %3.</translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Начата миграция RAID-группы. RAID-группа: %1, устройство: %2, новый тип RAID: %3.</translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation>Не удалось выполнить миграцию RAID-группы. RAID-группа: %1. Устройство: %2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Расширение RAID-группы завершено. RAID-группа: %1. Устройство: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Начато расширение RAID-группы. RAID-группа: %1. Устройство: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation>Не удалось расширить RAID-группу. RAID-группа: %1. Устройство: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Начато расширение RAID-группы путём поочерёдной замены дисков. RAID-группа: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Не удалось расширить RAID-группу путём поочерёдной замены дисков. RAID-группа: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Расширение RAID-группы путём поочерёдной замены дисков завершено. RAID-группа: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation>Начата проверка целостности RAID-группы. RAID-группа: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation>Проверка целостности RAID-группы завершена. RAID-группа: %1, исправлено блоков: %2, устройство: %3</translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation>Проверка целостности RAID-группы остановлена пользователем. RAID-группа: %1, устройство: %2</translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation>Не удалось выполнить проверку целостности RAID-группы. RAID-группа: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Начато восстановление %1. RAID-группа: %2, устройство: %3.</translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Восстановление %1 завершено. RAID-группа: %2, устройство: %3.</translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation>Не удалось восстановить %1. RAID-группа: %2, устройство: %3. Проверьте состояние устройства и всех дисков группы.</translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation>Ошибка системного вентилятора. Вентилятор: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation>Ошибка вентилятора ЦП. Вентилятор: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation>Системный вентилятор работает нормально. Вентилятор: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation>Вентилятор ЦП работает нормально. Вентилятор: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation>Предупреждение о температуре внешнего RAID-устройства: превышен порог. Устройство: %1, порог: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation>Температура внешнего RAID-устройства ниже порога предупреждения. Устройство: %1, порог: %2.</translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation>Аппаратный переключатель задал скорость вентилятора: %1. Устройство: %2.</translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation>Диск %1
(%2)</translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation>Все типы событий</translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation>Введите ключевые слова</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Тип события</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation>Очистка системных журналов</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation>Удалить все сообщения журнала?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Выберите диски -----</translation>
    </message>
    <message>
        <source>Stop All Access Before Configuring RAID</source>
        <translation>Остановите доступ перед настройкой RAID</translation>
    </message>
    <message>
        <source>Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID enclosure. Stop all read and write access to the enclosure before performing either of these actions.</source>
        <translation>При создании или удалении RAID-группы внешний RAID-корпус временно отключится и подключится снова. Перед этим остановите все операции чтения и записи на корпусе.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device to &quot;Software Control&quot;.</source>
        <translation>Чтобы настраивать RAID в Zelk Halvenor, установите переключатель режимов на задней панели устройства в положение «Software Control».</translation>
    </message>
    <message>
        <source>RAID Groups:</source>
        <translation>RAID-группы:</translation>
    </message>
    <message>
        <source>Software Control</source>
        <translation>Software Control</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID-группа</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>Проверка целостности RAID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Used/Total Capacity</source>
        <translation>Занято/всего</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Individual Disks:</source>
        <translation>Отдельные диски:</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Hardware Control</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Не распознано</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Download Successful</source>
        <translation>Загрузка выполнена</translation>
    </message>
    <message>
        <source>The debug log has been successfully downloaded.</source>
        <translation>Журнал отладки успешно загружен.</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Failed to download the debug log. Please try again.</source>
        <translation>Не удалось загрузить журнал отладки. Повторите попытку.</translation>
    </message>
    <message>
        <source>Volume Unmounted</source>
        <translation>Том отключён</translation>
    </message>
    <message>
        <source>Volume %1 has been safely unmounted.</source>
        <translation>Том %1 безопасно отключён.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volume</source>
        <translation>Не удалось отключить том</translation>
    </message>
    <message>
        <source>Volume &quot;%1&quot; is currently in use. Stop all processes that are using the volume and then try again.</source>
        <translation>Том «%1» используется. Завершите все процессы, использующие том, и повторите попытку.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Деградирован</translation>
    </message>
    <message>
        <source>Check SATA Port Multiplier</source>
        <translation>Проверьте множитель портов SATA</translation>
    </message>
    <message>
        <source>To detect both drives of an adapter in Individual mode, ensure that the host computer&apos;s SATA controller supports port multipliers. You may need to update the SATA controller&apos;s driver.</source>
        <translation>Чтобы в режиме отдельных дисков обнаруживались оба диска адаптера, SATA-контроллер хост-компьютера должен поддерживать множители портов. Возможно, потребуется обновить драйвер SATA-контроллера.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Больше не показывать это сообщение</translation>
    </message>
    <message>
        <source>Enable Zelk Halvenor Service</source>
        <translation>Включите службу Zelk Halvenor</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service may not open the enclosure&apos;s disks. It serves programs running as root or in one of the groups named by &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; when not set). Add your user to such a group, log in again and restart Zelk Halvenor.</source>
        <translation>Службе Zelk Halvenor не разрешено открывать диски корпуса. Она обслуживает программы, запущенные от root или от имени участника одной из групп, указанных в «AllowedGroups» в /etc/zelk/halvdeskService.conf (по умолчанию «disk»). Добавьте пользователя в такую группу, войдите в систему заново и перезапустите Zelk Halvenor.</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>Обновление %1</translation>
    </message>
    <message>
        <source>Failed to download file.</source>
        <translation>Не удалось загрузить файл.</translation>
    </message>
    <message>
        <source>%1
(RAID Normal)</source>
        <translation>%1
(RAID в норме)</translation>
    </message>
    <message>
        <source>%1
(RAID Failed)</source>
        <translation>%1
(отказ RAID)</translation>
    </message>
    <message>
        <source>%1
(RAID Degraded)</source>
        <translation>%1
(RAID деградирован)</translation>
    </message>
    <message>
        <source>%1
(RAID Rebuilding...%2%)</source>
        <translation>%1
(перестроение RAID...%2%)</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Том %1</translation>
    </message>
    <message>
        <source>Open Volume: %1</source>
        <translation>Открыть том: %1</translation>
    </message>
    <message>
        <source>Detected volume %1 </source>
        <translation>Обнаружен том %1 </translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Downloading %1 device firmware</source>
        <translation>Загрузка прошивки устройства %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Загрузка %1</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Инициализировать устройство</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Восстановить конфигурацию хранения</translation>
    </message>
    <message>
        <source>All data on the disks will be deleted. Are you sure you want to continue?</source>
        <translation>Все данные на дисках будут удалены. Продолжить?</translation>
    </message>
    <message>
        <source>The device will restore storage settings (but not device settings) detected on the disks without deleting user data.</source>
        <translation>Устройство восстановит обнаруженные на дисках настройки хранения (но не настройки устройства) без удаления пользовательских данных.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Не отформатировано</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Форматирование RAID-группы</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>RAID-группа «%1» создана. Чтобы отформатировать её как диск, используйте &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;программу управления дисками&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Данные нельзя прочитать на этом компьютере</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Неизвестная файловая система.

Отформатируйте диск с помощью &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;программы управления дисками&lt;/a&gt;.
Внимание: форматирование удалит все данные.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Несовместимая конфигурация внешнего RAID-устройства</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Во внешнем RAID-устройстве Zelk установлен внешний RAID-адаптер PXA:
Устройство: %1 (%2)
Диск: %3
Эта конфигурация не поддерживается. RAID-адаптер PXA должен быть установлен в компьютер или NAS.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Обнаружен ненастроенный внешний RAID-корпус</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Режим отдельных дисков не обеспечивает защиту от отказа и надёжность RAID. Создать RAID-группу в корпусе сейчас?</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Форматирование диска</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Чтобы использовать диск, отформатируйте его с помощью &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;программы управления дисками&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Assigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Диск назначен резервным диском корпуса. Диск: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Диск больше не является резервным диском корпуса. Диск: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Не удалось назначить диск резервным диском корпуса. Диск: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Не удалось снять назначение резервного диска корпуса. Диск: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Control Mode Information</source>
        <translation>Сведения о режиме управления</translation>
    </message>
    <message>
        <source>RAID Groups</source>
        <translation>RAID-группы</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Изменить запасную область SSD</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded and verified:
%2

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Новая версия %1 загружена и проверена:
%2

Показать пакет в его папке? Установите его с помощью установщика пакетов вашей системы, затем снова запустите %1.</translation>
    </message>
    <message>
        <source>External RAID device refused the password of Zelk Halvenor. Device: %1.</source>
        <translation>Внешнее устройство RAID отклонило пароль Zelk Halvenor. Устройство: %1.</translation>
    </message>
    <message>
        <source>External RAID group reports a state that Zelk Halvenor does not know. RAID group: %1, Device: %2, State: %3.</source>
        <translation>Внешняя RAID-группа сообщает состояние, неизвестное Zelk Halvenor. RAID-группа: %1, устройство: %2, состояние: %3.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>%1
(RAID State Unknown)</source>
        <translation>%1
(состояние RAID неизвестно)</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
It could not be checked: the release description gives neither its size nor its checksum.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Новая версия %1 загружена:
%2
Её не удалось проверить: в описании выпуска не указаны ни размер, ни контрольная сумма.

Показать пакет в его папке? Установите его с помощью установщика пакетов вашей системы, затем снова запустите %1.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Не удалось изменить запасную область SSD внешней RAID-группы. RAID-группа: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, Device: %2.</source>
        <translation>Запасная область SSD внешней RAID-группы изменена на %3%. RAID-группа: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%, but the space it set free could not be added to its volume. RAID group: %1, Device: %2.</source>
        <translation>Запасная область SSD внешней RAID-группы изменена на %3%, но освободившееся место не удалось добавить к её тому. RAID-группа: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
Only its size was checked, and it matches the release description. The description gives no checksum, so the package could not be verified.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Новая версия %1 загружена:
%2
Проверен только её размер: он совпадает с указанным в описании выпуска. Контрольная сумма в описании не указана, поэтому сам пакет проверить не удалось.

Показать пакет в его папке? Установите его с помощью установщика пакетов вашей системы, затем снова запустите %1.</translation>
    </message>
    <message>
        <source>External RAID device is not answering. Its state is not known until it answers again. Device: %1.</source>
        <translation>Внешнее устройство RAID не отвечает. Его состояние неизвестно, пока оно снова не ответит. Устройство: %1.</translation>
    </message>
    <message>
        <source>External RAID device is answering again. Device: %1.</source>
        <translation>Внешнее устройство RAID снова отвечает. Устройство: %1.</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>не сообщается</translation>
    </message>
    <message>
        <source>name not reported</source>
        <translation>имя не сообщается</translation>
    </message>
    <message>
        <source>serial number not reported</source>
        <translation>серийный номер не сообщается</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>модель не сообщается</translation>
    </message>
    <message>
        <source>Connected. The bus type was not reported. Device: %1.</source>
        <translation>Подключено. Тип шины не сообщается. Устройство: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed. The new speed was not reported. Device: %1.</source>
        <translation>Скорость вентилятора изменена. Новая скорость не сообщается. Устройство: %1.</translation>
    </message>
    <message>
        <source>Started recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Начато восстановление RAID-группы. RAID-группа: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Finished recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Восстановление RAID-группы завершено. RAID-группа: %1, устройство: %2.</translation>
    </message>
    <message>
        <source>Failed to recover the RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Не удалось восстановить RAID-группу. RAID-группа: %1, устройство: %2. Проверьте состояние устройства и всех дисков группы.</translation>
    </message>
    <message>
        <source>Fan speed set from the fan speed hardware switch. The new speed was not reported. Device: %1.</source>
        <translation>Аппаратный переключатель изменил скорость вентилятора. Новая скорость не сообщается. Устройство: %1.</translation>
    </message>
    <message>
        <source>The enclosure reported event %1, which this version of Zelk Halvenor does not describe. Device: %2.</source>
        <translation>Корпус сообщил о событии %1, которое эта версия Zelk Halvenor не описывает. Устройство: %2.</translation>
    </message>
</context>
<context>
    <name>QuickStartPage</name>
    <message>
        <source>Welcome to Zelk Halvenor</source>
        <translation>Добро пожаловать в Zelk Halvenor</translation>
    </message>
    <message>
        <source>Zelk Halvenor helps you manage your Zelk external RAID enclosure from your computer. With this utility, you can configure RAID settings and monitor disks to ensure that your data is protected.</source>
        <translation>Zelk Halvenor помогает управлять внешним RAID-корпусом Zelk с компьютера: настраивать RAID и следить за дисками, чтобы ваши данные были защищены.</translation>
    </message>
    <message>
        <source>RAID Configuration</source>
        <translation>Настройка RAID</translation>
    </message>
    <message>
        <source>To create a RAID group, click &quot;+RAID Group&quot; and then select the RAID type and disks. For KV-71/73 devices, the mode switch must be set to Software Control Mode. RAID group settings might vary depending on the device model.</source>
        <translation>Чтобы создать RAID-группу, нажмите «+ RAID-группа» и выберите тип RAID и диски. Для устройств KV-71/73 переключатель режимов должен быть в положении «Software Control». Параметры RAID-группы зависят от модели устройства.</translation>
    </message>
    <message>
        <source>Note: The &quot;+ RAID Group&quot; button will not appear if the external RAID device does not support Software Control mode.</source>
        <translation>Примечание. Кнопка «+ RAID-группа» не отображается, если внешнее RAID-устройство не поддерживает режим «Software Control».</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>Сведения о дисках</translation>
    </message>
    <message>
        <source>Spare Disk Settings</source>
        <translation>Резервные диски</translation>
    </message>
    <message>
        <source>You can assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group. If a disk in a RAID group fails, the system automatically uses the spare disk to rebuild the RAID group.</source>
        <translation>Диск можно назначить резервным диском корпуса для всех RAID-групп или выделенным резервным диском для конкретной RAID-группы. При отказе диска RAID-группы система автоматически перестроит группу с использованием резервного диска.</translation>
    </message>
    <message>
        <source>Note: Spare disk settings might vary depending on the device model.</source>
        <translation>Примечание. Настройки резервных дисков зависят от модели устройства.</translation>
    </message>
    <message>
        <source>Firmware Information</source>
        <translation>Сведения о прошивке</translation>
    </message>
    <message>
        <source>This screen displays the current firmware version installed on the device. You can choose to update the firmware automatically via the internet, or manually. With manually updates, you must download the new firmware file from the Zelk website and then upload the firmware file to Zelk Halvenor.</source>
        <translation>Здесь отображается версия прошивки, установленная на устройстве. Прошивку можно обновить автоматически через Интернет или вручную. Для ручного обновления загрузите файл прошивки с сайта Zelk и передайте его в Zelk Halvenor.</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>Системные журналы</translation>
    </message>
    <message>
        <source>The system logs record all events that occur on the external RAID enclosure to help with troubleshooting. You can filter and search the log messages and export all messages in a CSV file.</source>
        <translation>Системные журналы фиксируют все события внешнего RAID-корпуса и помогают в устранении неполадок. Сообщения можно фильтровать, искать и экспортировать в файл CSV.</translation>
    </message>
    <message>
        <source>On this screen you can view basic disk information and the status of each disk. Click on a disk status for more details, including its S.M.A.R.T. information.</source>
        <translation>Здесь отображаются основные сведения о дисках и состояние каждого из них. Нажмите на состояние диска, чтобы узнать подробности, включая данные S.M.A.R.T.</translation>
    </message>
</context>
<context>
    <name>QuickStartWizard</name>
    <message>
        <source>Quick Start</source>
        <translation>Быстрый старт</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Do you want to view the Quick Start guide next time you run %1?</source>
        <translation>Показывать руководство по быстрому старту при следующем запуске %1?</translation>
    </message>
</context>
<context>
    <name>RaidChangeOutcome</name>
    <message>
        <source>Create RAID Group</source>
        <translation>Создание RAID-группы</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Удалить RAID-группу</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>Расширение RAID</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>Миграция RAID</translation>
    </message>
    <message>
        <source>Failed to create the RAID group on %1. Please try again.</source>
        <translation>Не удалось создать RAID-группу в %1. Повторите попытку.</translation>
    </message>
    <message>
        <source>Failed to remove the RAID group from %1. Please try again.</source>
        <translation>Не удалось удалить RAID-группу из %1. Повторите попытку.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 не расширил RAID-группу «%2». Убедитесь, что выбранные диски всё ещё в корпусе, свободны и исправны, затем повторите попытку.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 не перевёл RAID-группу «%2» в %3. Убедитесь, что выбранные диски всё ещё в корпусе, свободны и исправны, затем повторите попытку.</translation>
    </message>
    <message>
        <source>No RAID group was created: %1 already has its RAID group, and you are only allowed to create one RAID group.</source>
        <translation>RAID-группа не создана: в %1 уже есть RAID-группа, а создать можно только одну RAID-группу.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being removed. Connect it again and check its RAID groups.</source>
        <translation>%1 был отключён во время удаления RAID-группы. Подключите его снова и проверьте его RAID-группы.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being created. Connect it again and check its RAID groups.</source>
        <translation>%1 был отключён во время создания RAID-группы. Подключите его снова и проверьте его RAID-группы.</translation>
    </message>
    <message>
        <source>Zelk Halvenor did not see the removal end, but %1 now has another number of RAID groups. Check its RAID groups before you use it.</source>
        <translation>Zelk Halvenor не увидел завершения удаления, но теперь в %1 другое число RAID-групп. Проверьте его RAID-группы, прежде чем им пользоваться.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Форматирование RAID-группы</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot; on %2. To format the RAID group as a disk, use the &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disks&lt;/a&gt; tool.</source>
        <translation>RAID-группа «%1» создана в %2. Чтобы отформатировать её как диск, используйте программу &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;«Диски»&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3.</source>
        <translation>%1 не перевёл RAID-группу «%2» в %3.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;.</source>
        <translation>%1 не расширил RAID-группу «%2».</translation>
    </message>
</context>
<context>
    <name>RaidConfigPage</name>
    <message>
        <source>In &quot;Hardware Control&quot; mode, the RAID configuration is set by the mode switch on the back of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to &quot;Software Control&quot;.</source>
        <translation>В режиме «Hardware Control» конфигурация RAID задаётся переключателем режимов на задней панели устройства. Чтобы настраивать RAID-группы в Zelk Halvenor, установите переключатель в положение «Software Control».</translation>
    </message>
    <message>
        <source>In &quot;Software Control&quot; mode you can configure RAID settings using Zelk Halvenor or Kavo.</source>
        <translation>В режиме «Software Control» RAID можно настраивать в Zelk Halvenor или Kavo.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Форматирование RAID-группы</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>RAID-группа «%1» создана. Чтобы отформатировать её как диск, используйте &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;программу управления дисками&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data</source>
        <translation>[%1] Данные нельзя прочитать</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Неизвестная файловая система.

Отформатируйте диск с помощью &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;программы управления дисками&lt;/a&gt;.
Внимание: форматирование удалит все данные.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Несовместимая конфигурация внешнего RAID-устройства</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Во внешнем RAID-устройстве Zelk установлен внешний RAID-адаптер PXA:
Устройство: %1 (%2)
Диск: %3
Эта конфигурация не поддерживается. RAID-адаптер PXA должен быть установлен в компьютер или NAS.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Изменить запасную область SSD</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Удалить RAID-группу</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Подробнее: положения переключателя режимов</translation>
    </message>
    <message>
        <source>Note: If the disk is not automatically removed from your computer system after the RAID group is removed, please disconnect the external RAID enclosure and then reconnect it.</source>
        <translation>Примечание. Если после удаления RAID-группы диск не исчез из системы автоматически, отключите внешний RAID-корпус и подключите его снова.</translation>
    </message>
    <message>
        <source>I have read the above and understand that all data on the disks will be deleted.</source>
        <translation>Я прочитал(а) текст выше и понимаю, что все данные на дисках будут удалены.</translation>
    </message>
    <message>
        <source>Failed to remove RAID group &quot;%1&quot;.</source>
        <translation>Не удалось удалить RAID-группу «%1».</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Форматирование диска</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Чтобы использовать диск, отформатируйте его с помощью &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;программы управления дисками&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Обнаружен ненастроенный внешний RAID-корпус</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Режим отдельных дисков не обеспечивает защиту от отказа и надёжность RAID. Создать RAID-группу в корпусе сейчас?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Больше не показывать это сообщение</translation>
    </message>
    <message>
        <source>Start RAID Scrubbing</source>
        <translation>Запустить проверку целостности RAID</translation>
    </message>
    <message>
        <source>RAID scrubbing will take a long time. Storage performance might be degraded while RAID scrubbing is running. This check may reveal disk problems that exist due to long-term use. You should have a data backup plan in place before continuing. Are you sure you want to continue?</source>
        <translation>Проверка целостности RAID занимает много времени, и в это время скорость работы хранилища может снизиться. Проверка может выявить проблемы дисков, возникшие при долгом использовании. Перед продолжением позаботьтесь о резервной копии данных. Продолжить?</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>Перестроение RAID</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Если хост-устройство перестанет питать %1, перестроение RAID приостановится до восстановления питания.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.</source>
        <translation>%1 переходит в спящий режим и приостанавливает перестроение RAID, если USB-кабель отключён от корпуса или хост-компьютер переходит в режим гибернации, ожидания или сна.</translation>
    </message>
    <message>
        <source>The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 возобновит перестроение RAID после выхода из спящего режима.</translation>
    </message>
    <message>
        <source>Edit Resync Priority</source>
        <translation>Изменить приоритет ресинхронизации</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Расширить/сменить уровень RAID</translation>
    </message>
    <message>
        <source>Assign Spare Disks</source>
        <translation>Назначить резервные диски</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Заменить диски по одному</translation>
    </message>
    <message>
        <source>Stop RAID Scrubbing</source>
        <translation>Остановить проверку целостности RAID</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>Проверить целостность RAID</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Не отформатировано</translation>
    </message>
    <message>
        <source>%1
RAID Group %2</source>
        <translation>%1
RAID-группа %2</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1, RAID-группа %2</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (диск %2)</translation>
    </message>
    <message>
        <source>Spare: Disk %1</source>
        <translation>Резервный: диск %1</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Отдельный диск %1</translation>
    </message>
    <message>
        <source>Individual
Disk %1</source>
        <translation>Отдельный
диск %1</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Одиночный диск (диск %1)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Are you sure you want to remove RAID group &quot;%1&quot;?
All data in the RAID group will be deleted.</source>
        <translation>Удалить RAID-группу «%1»?
Все данные RAID-группы будут удалены.</translation>
    </message>
</context>
<context>
    <name>RaidScrubbing</name>
    <message>
        <source>RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group and automatically attempts to repair failed sectors.</source>
        <translation>Проверка целостности RAID читает секторы группы RAID 5 или RAID 6 и автоматически пытается исправить сбойные секторы.</translation>
    </message>
    <message>
        <source>RAID Scrubbing Schedule</source>
        <translation>Расписание проверки целостности RAID</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Еженедельно</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ежемесячно</translation>
    </message>
    <message>
        <source>Configure RAID Scrubbing Schedule</source>
        <translation>Настройка расписания проверки целостности RAID</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Failed to set the RAID scrubbing schedule. Please try again.</source>
        <translation>Не удалось задать расписание проверки целостности RAID. Повторите попытку.</translation>
    </message>
    <message>
        <source>You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule.</source>
        <translation>Проверку целостности RAID для всех групп RAID 5 и RAID 6 можно запускать по расписанию.</translation>
    </message>
</context>
<context>
    <name>ReplaceDisksOneByOneDlg</name>
    <message>
        <source>You can increase the maximum storage capacity of a RAID group by replacing member disks with higher capacity disks.</source>
        <translation>Максимальную ёмкость RAID-группы можно увеличить, заменив диски группы дисками большей ёмкости.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID-группа:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Тип RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Ёмкость:</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (диск %2)</translation>
    </message>
    <message>
        <source>Expand Capacity</source>
        <translation>Расширить ёмкость</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Заменить диски по одному</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Производитель / модель</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Тип шины</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Ёмкость</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Диск %1</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Извлечён</translation>
    </message>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Перестроение...(%1%)</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Проверка на сбойные блоки...(%1%)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>You can replace this disk.</source>
        <translation>Этот диск можно заменить.</translation>
    </message>
    <message>
        <source>Locate Disk</source>
        <translation>Найти диск</translation>
    </message>
    <message>
        <source>Please insert a new disk.</source>
        <translation>Вставьте новый диск.</translation>
    </message>
    <message>
        <source>Please remove this disk.</source>
        <translation>Извлеките этот диск.</translation>
    </message>
    <message>
        <source>No operations can be executed on the disk or the disk is busy.</source>
        <translation>С диском нельзя выполнять операции, или диск занят.</translation>
    </message>
    <message>
        <source>Cancel Replace Disk</source>
        <translation>Отменить замену</translation>
    </message>
    <message>
        <source>Replace Disk</source>
        <translation>Заменить диск</translation>
    </message>
    <message>
        <source>The disk&apos;s LED is blinking.</source>
        <translation>Индикатор диска мигает.</translation>
    </message>
    <message>
        <source>Stop Blinking</source>
        <translation>Остановить мигание</translation>
    </message>
    <message>
        <source>Failed to locate the disk. Please try again.</source>
        <translation>Не удалось найти диск. Повторите попытку.</translation>
    </message>
    <message>
        <source>Expand the capacity of the RAID group might take a long time. Continue?</source>
        <translation>Расширение ёмкости RAID-группы может занять много времени. Продолжить?</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Диски группы</translation>
    </message>
    <message>
        <source>Keep this disk: the RAID group has no redundancy left.</source>
        <translation>Не извлекайте этот диск: у RAID-группы не осталось избыточности.</translation>
    </message>
    <message>
        <source>Replace the removed disk first.</source>
        <translation>Сначала замените извлечённый диск.</translation>
    </message>
    <message>
        <source>The RAID group has no redundancy: its disks cannot be replaced.</source>
        <translation>У RAID-группы нет избыточности: её диски нельзя заменить.</translation>
    </message>
</context>
<context>
    <name>ReplacingSaveFile</name>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 — это папка.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Запись в %1 невозможна.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced.</source>
        <translation>%1 принадлежит другому пользователю, и заменить его нельзя.</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>Сохранение отменено.</translation>
    </message>
</context>
<context>
    <name>RuriRerDialog</name>
    <message>
        <source>Save File</source>
        <translation>Сохранение файла</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Данные нельзя прочитать на этом компьютере</translation>
    </message>
    <message>
        <source>Open Source &amp; Third Party Software</source>
        <translation>Открытое &amp; стороннее ПО</translation>
    </message>
    <message>
        <source>%2: A new firmware version (%1) is available.</source>
        <translation>%2: доступна новая версия прошивки (%1).</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1, RAID-группа %2</translation>
    </message>
    <message>
        <source>A newer version (%1.%2) of %3 is available.</source>
        <translation>Доступна новая версия (%1.%2) программы %3.</translation>
    </message>
    <message>
        <source>Unable to check for update.</source>
        <translation>Не удалось проверить обновления.</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>Обновлений нет.</translation>
    </message>
    <message>
        <source>Volumes Unmounted</source>
        <translation>Тома отключены</translation>
    </message>
    <message>
        <source>All volumes on external RAID enclosure &quot;%1&quot; have been safely unmounted.</source>
        <translation>Все тома внешнего RAID-корпуса «%1» безопасно отключены.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volumes</source>
        <translation>Не удалось отключить тома</translation>
    </message>
    <message>
        <source>One or more volumes are currently in use. Stop all processes that are using the volumes and then try again.</source>
        <translation>Один или несколько томов используются. Завершите все процессы, использующие тома, и повторите попытку.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 has failed. Replace the disk with a new disk of the same model and capacity to rebuild the group.</source>
        <translation>RAID-группа деградировала. Диск %1 отказал. Замените его новым диском той же модели и ёмкости, чтобы перестроить группу.</translation>
    </message>
    <message>
        <source>RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID-группа деградировала. Один или несколько дисков отключены. Подключите диски снова, чтобы перестроить группу.</translation>
    </message>
    <message>
        <source>RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.</source>
        <translation>RAID-группа отказала. Диск %1 отказал. Замените диск и создайте новую RAID-группу.</translation>
    </message>
    <message>
        <source>RAID group failed. One or more disks are disconnected. Install new disks to create a new RAID group.</source>
        <translation>RAID-группа отказала. Один или несколько дисков отключены. Установите новые диски и создайте новую RAID-группу.</translation>
    </message>
    <message>
        <source>RAID group failed. Install new disks to create a new RAID group.</source>
        <translation>RAID-группа отказала. Установите новые диски и создайте новую RAID-группу.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Если хост-устройство перестанет питать %1, перестроение RAID приостановится до восстановления питания.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 переходит в спящий режим и приостанавливает перестроение RAID, если USB-кабель отключён от корпуса или хост-компьютер переходит в режим гибернации, ожидания или сна.
%1 возобновит перестроение RAID после выхода из спящего режима.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Журнал событий</translation>
    </message>
    <message>
        <source>The event log could not be read. It was kept as
%1
and a new event log was started.</source>
        <translation>Не удалось прочитать журнал событий. Этот журнал сохранён как
%1
и начат новый журнал событий.</translation>
    </message>
    <message>
        <source>Another program is using the event log
%1
and keeps Zelk Halvenor from writing to it. New events are kept and written to the log as soon as that program lets go of it.</source>
        <translation>Другая программа использует журнал событий
%1
и не даёт Zelk Halvenor записывать в этот журнал. Новые события сохраняются и будут записаны, как только та программа освободит журнал.</translation>
    </message>
    <message>
        <source>Some events are not in the event log: the file that kept them while the log could not be written was damaged, or the disk was full.
Events lost: %1
The first of them: %2 or later</source>
        <translation>Некоторых событий нет в журнале событий: файл, хранивший их, пока в журнал нельзя было писать, повреждён, или диск был заполнен.
Потеряно событий: %1
Первое из них: %2 или позже</translation>
    </message>
    <message>
        <source>Contact Zelk support</source>
        <translation>Связаться с поддержкой Zelk</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Сервер обновлений недоступен.</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>Нет подключения к сети.</translation>
    </message>
    <message>
        <source>Data Not Saved</source>
        <translation>Данные не сохранены</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; could not be unmounted: %2</source>
        <translation>Не удалось отключить том «%1»: %2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot save its records in
%1
The disk may be full, or the folder or a file in it read-only. Until this is put right, new log lines are lost; new events are kept in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What was saved before stays as it was.</source>
        <translation>Zelk Halvenor не может сохранять свои записи в
%1
Возможно, диск заполнен, либо папка или файл в ней доступны только для чтения. Пока это не исправлено, новые строки журнала теряются; новые события хранятся в памяти и сохраняются, как только снова появится место, если Zelk Halvenor не завершится раньше. То, что было сохранено раньше, остаётся без изменений.</translation>
    </message>
    <message>
        <source>The debug log cannot be saved as %1.
%2</source>
        <translation>Не удаётся сохранить журнал отладки как %1.
%2</translation>
    </message>
    <message>
        <source>No installer for this system is offered with this version.</source>
        <translation>С этой версией не предлагается установщик для этой системы.</translation>
    </message>
    <message>
        <source>RAID Rebuilding: %1</source>
        <translation>Перестроение RAID: %1</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 is disconnected. Reconnect the disk to rebuild the group.</source>
        <translation>RAID-группа деградировала. Диск %1 отключён. Подключите диск снова, чтобы перестроить группу.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disks %1 are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID-группа деградировала. Диски %1 отключены. Подключите диски снова, чтобы перестроить группу.</translation>
    </message>
    <message>
        <source>Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug the enclosure meanwhile.</source>
        <translation>Zelk Halvenor закроется, как только завершится текущее обновление прошивки. До тех пор не выключайте и не отключайте корпус.</translation>
    </message>
    <message>
        <source>The firmware update of %1 finished just before the enclosure was disconnected. The new firmware runs once the enclosure has been restarted.</source>
        <translation>Обновление прошивки %1 завершилось непосредственно перед отключением корпуса. Новая прошивка заработает после перезапуска корпуса.</translation>
    </message>
    <message>
        <source>Zelk Halvenor does not use
%1
to keep events while the event log cannot be written: Zelk Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are kept only while Zelk Halvenor runs.</source>
        <translation>Zelk Halvenor не использует
%1
для хранения событий, пока в журнал событий нельзя записывать: этот файл создан не Zelk Halvenor, поэтому Zelk Halvenor оставляет файл нетронутым. Пока этот файл не удалён, такие события хранятся только во время работы Zelk Halvenor.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Настройки не сохранены</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot write its settings file
%1
The file or its folder may be read-only, or the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor ends, and its next start will not know of a change to an enclosure that was under way when it ended.</source>
        <translation>Zelk Halvenor не может записать свой файл настроек
%1
Возможно, файл или его папка доступны только для чтения или диск заполнен. Пока это не исправлено, изменённые сейчас настройки теряются при завершении Zelk Halvenor, а при следующем запуске не будет известно об изменении корпуса, которое выполнялось в момент завершения.</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not read its settings file
%1
It was kept as
%2
and the settings start again from their defaults.</source>
        <translation>Zelk Halvenor не удалось прочитать свой файл настроек
%1
Он сохранён как
%2
и настройки снова начинаются со значений по умолчанию.</translation>
    </message>
</context>
<context>
    <name>RuriRerFrameDialog</name>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>RuriRerTray</name>
    <message>
        <source>Open Zelk Halvenor</source>
        <translation>Открыть Zelk Halvenor</translation>
    </message>
    <message>
        <source>Exit Zelk Halvenor</source>
        <translation>Выйти из Zelk Halvenor</translation>
    </message>
    <message>
        <source>Unmount Volume</source>
        <translation>Отключить том</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>Открыть том</translation>
    </message>
    <message>
        <source>Open Disk</source>
        <translation>Открыть диск</translation>
    </message>
</context>
<context>
    <name>RuriRerUtils</name>
    <message>
        <source>KB</source>
        <comment>size unit: 1000 bytes</comment>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <comment>size unit: 1000 KB</comment>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <comment>size unit: 1000 MB</comment>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>TB</source>
        <comment>size unit: 1000 GB</comment>
        <translation>ТБ</translation>
    </message>
</context>
<context>
    <name>SMARTInfo</name>
    <message>
        <source>S.M.A.R.T. Information</source>
        <translation>Данные S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Disk Access History (I/O)</source>
        <translation>История обращений к диску (ввод-вывод)</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Текущая скорость</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Текущее</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Худшее</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Необраб. значение</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Disk errors detected. You should replace the disk with a new disk of the same model and capacity.</source>
        <translation>Обнаружены ошибки диска. Замените его новым диском той же модели и ёмкости.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Attributes</source>
        <translation>Атрибуты S.M.A.R.T.</translation>
    </message>
</context>
<context>
    <name>SSDOverPrivision</name>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Зарезервируйте место на SSD, чтобы повысить скорость записи и срок службы дисков. Подробнее — &lt;a href=%1&gt;здесь&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Общая ёмкость:</translation>
    </message>
    <message>
        <source>Reserved space:</source>
        <translation>Зарезервировано:</translation>
    </message>
    <message>
        <source>You cannot increase the over-provisioning amount later.</source>
        <translation>Размер запасной области нельзя будет увеличить позже.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Изменить запасную область SSD</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning. Please try again.</source>
        <translation>Не удалось изменить запасную область SSD. Повторите попытку.</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Зарезервированное место</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%.</source>
        <translation>Запасная область SSD для %1 теперь составляет %2%.</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to its volume.</source>
        <translation>Запасная область SSD для %1 теперь составляет %2%, но освободившееся место не удалось добавить к тому группы.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of %1. %2</source>
        <translation>Не удалось изменить запасную область SSD для %1. %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Global</source>
        <translation>Весь мир</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Китай</translation>
    </message>
    <message>
        <source>Learn more about this</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Automatically check for utility and firmware updates</source>
        <translation>Автоматически проверять обновления программы и прошивки</translation>
    </message>
    <message>
        <source>In compliance with regional Internet service regulations, Zelk configures services according to your region. Please select your region to ensure good Internet connection quality.</source>
        <translation>В соответствии с региональными правилами интернет-сервисов Zelk настраивает службы по вашему региону. Выберите регион, чтобы обеспечить качественное подключение к Интернету.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message>
        <source>Select your region.</source>
        <translation>Выберите регион.</translation>
    </message>
    <message>
        <source>Version Update</source>
        <translation>Обновление версии</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>SmartPollingSetting</name>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>Интервал опроса S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Specify how often disks are checked for S.M.A.R.T. errors, in minutes. Allowed values: 1-60. Polling frequently may affect disk performance.</source>
        <translation>Укажите, как часто (в минутах) проверять диски на ошибки S.M.A.R.T. Допустимые значения: 1–60. Частый опрос может снизить производительность дисков.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. polling time:</source>
        <translation>Интервал опроса S.M.A.R.T.:</translation>
    </message>
</context>
<context>
    <name>SnapshotGuard</name>
    <message>
        <source>%1 is no longer connected, so nothing was changed.</source>
        <translation>Устройство %1 больше не подключено, поэтому ничего не изменено.</translation>
    </message>
    <message>
        <source>RAID Group %1 is no longer on %2, so nothing was changed.</source>
        <translation>RAID-группы %1 больше нет на %2, поэтому ничего не изменено.</translation>
    </message>
    <message>
        <source>The enclosure or RAID group shown changed while this was open. Nothing was done; please try again.</source>
        <translation>Показанный корпус или RAID-группа изменились, пока окно было открыто. Ничего не сделано; повторите попытку.</translation>
    </message>
    <message>
        <source>The RAID group changed while this was open, so nothing was done. %1</source>
        <translation>RAID-группа изменилась, пока окно было открыто, поэтому ничего не сделано. %1</translation>
    </message>
    <message>
        <source>Disk %1, which you chose, is no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Выбранного диска %1 больше нет в корпусе, поэтому ничего не сделано. Выберите диски заново.</translation>
    </message>
    <message>
        <source>Disks %1, which you chose, are no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Выбранных дисков %1 больше нет в корпусе, поэтому ничего не сделано. Выберите диски заново.</translation>
    </message>
</context>
<context>
    <name>SpareSettingPage</name>
    <message>
        <source>No available disks</source>
        <translation>Нет доступных дисков</translation>
    </message>
    <message>
        <source>No enclosure spare disks</source>
        <translation>Нет резервных дисков корпуса</translation>
    </message>
    <message>
        <source>Available Disks: %1</source>
        <translation>Доступные диски: %1</translation>
    </message>
    <message>
        <source>Enclosure Spare Disks</source>
        <translation>Резервные диски корпуса</translation>
    </message>
    <message>
        <source>Assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group.</source>
        <translation>Назначьте диск резервным диском корпуса для всех RAID-групп или выделенным резервным диском для конкретной RAID-группы.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID-группа:</translation>
    </message>
    <message>
        <source>All RAID Groups</source>
        <translation>Все RAID-группы</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>RAID-группа %1</translation>
    </message>
    <message>
        <source>Dedicated Spare Disks</source>
        <translation>Выделенные резервные диски</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Тип RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Ёмкость:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Диск %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Set as</source>
        <translation>Назначить</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Резервный диск корпуса</translation>
    </message>
    <message>
        <source>Dedicated: RAID Group %1</source>
        <translation>Выделенный: RAID-группа %1</translation>
    </message>
    <message>
        <source>Apply Spare Disks Settings</source>
        <translation>Применение настроек резервных дисков</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>No dedicated spare disks</source>
        <translation>Нет выделенных резервных дисков</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Диски группы</translation>
    </message>
    <message>
        <source>The answer of %1 to the new spare disk settings was lost on its way. The enclosure answers again: it took the new settings.</source>
        <translation>Ответ %1 на новые настройки резервных дисков потерялся в пути. Корпус снова отвечает: новые настройки применены.</translation>
    </message>
    <message>
        <source>%1 did not take the new spare disk settings. The spare disks page shows the settings the enclosure keeps.</source>
        <translation>%1 не применил новые настройки резервных дисков. На странице резервных дисков показаны настройки, которые сохранил корпус.</translation>
    </message>
    <message>
        <source>The new spare disk settings for %1 were not applied: another enclosure was selected.</source>
        <translation>Новые настройки резервных дисков для %1 не применены: выбран другой корпус.</translation>
    </message>
    <message>
        <source>Are you sure you want to apply the new RAID spare disk settings to %1?</source>
        <translation>Применить новые настройки резервных дисков RAID к %1?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Protect your data, expand your storage</source>
        <translation>Защитите данные, расширьте хранилище</translation>
    </message>
</context>
<context>
    <name>TempAlertSetting</name>
    <message>
        <source>%1 refused the new warning temperature threshold.</source>
        <translation>%1 отклонил новый порог предупреждения о температуре.</translation>
    </message>
    <message>
        <source>Threshold must be between 55%1C and 69%1C.</source>
        <translation>Порог должен быть от 55 %1C до 69 %1C.</translation>
    </message>
    <message>
        <source>Temperature threshold (%1C):</source>
        <translation>Порог температуры (%1C):</translation>
    </message>
    <message>
        <source>Specify a temperature threshold for the device. When the temperature exceeds the threshold, the device will beep and the health status will change to &quot;Warning&quot;.</source>
        <translation>Задайте порог температуры устройства. При его превышении устройство подаст звуковой сигнал, а состояние изменится на «Предупреждение».</translation>
    </message>
    <message>
        <source>Device Temperature Threshold</source>
        <translation>Порог температуры устройства</translation>
    </message>
    <message>
        <source>Warning temperature</source>
        <translation>Температура предупреждения</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>Обновление %1</translation>
    </message>
</context>
<context>
    <name>UpgradeRaid</name>
    <message>
        <source>Add disks to expand RAID group capacity, or migrate to another RAID type.</source>
        <translation>Добавьте диски, чтобы расширить ёмкость RAID-группы, или выполните миграцию на другой тип RAID.</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>Текущая конфигурация:</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Одиночный диск (диск %1)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2)</source>
        <translation>RAID %1 (диск %2)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2) + Dedicated Spare (Disk %3)</source>
        <translation>RAID %1 (диск %2) + выделенный резервный (диск %3)</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Ёмкость: %1</translation>
    </message>
    <message>
        <source>Step 1.</source>
        <translation>Шаг 1.</translation>
    </message>
    <message>
        <source>Step 2.</source>
        <translation>Шаг 2.</translation>
    </message>
    <message>
        <source>Add disks:</source>
        <translation>Добавить диски:</translation>
    </message>
    <message>
        <source>Select RAID type:</source>
        <translation>Тип RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Ёмкость:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>До:</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>После:</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Расширение/миграция RAID</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Диск %1</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>Расширение RAID</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>Миграция RAID</translation>
    </message>
    <message>
        <source>All data on the selected disks will be deleted. This process might take a long time. Are you sure you want to continue?</source>
        <translation>Все данные на выбранных дисках будут удалены. Процесс может занять много времени. Продолжить?</translation>
    </message>
    <message>
        <source>Disks to Add</source>
        <translation>Добавляемые диски</translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation>Отключение...</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Обновление...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Ожидание...</translation>
    </message>
</context>
<context>
    <name>raidRecoveryDlg</name>
    <message>
        <source>RAID Group Recovery</source>
        <translation>Восстановление RAID-группы</translation>
    </message>
    <message>
        <source>%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has been detected, and then click &quot;Recover&quot;.</source>
        <translation>%1 отказала. Если диск был случайно извлечён, вставьте его снова, дождитесь его обнаружения и нажмите «Восстановить».</translation>
    </message>
    <message>
        <source>If a disk failed and it cannot be detected or repaired, then the RAID group cannot be recovered.</source>
        <translation>Если диск отказал и его не удаётся обнаружить или исправить, RAID-группу восстановить невозможно.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Failed to recover RAID group. Please try RAID recovery again, or install new disks to create a new RAID group.</source>
        <translation>Не удалось восстановить RAID-группу. Повторите восстановление RAID или установите новые диски и создайте новую RAID-группу.</translation>
    </message>
</context>
</TS>
