<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>BridgeChipAccess</name>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only root and members of the group &quot;%3&quot; may open it. Add your user to that group and log in again:
sudo usermod -aG %3 %1</source>
        <translation>사용자 %1은(는) 브리지 칩에 접근하는 장치인 %2을(를) 열 수 없습니다. 이 장치는 root와 그룹 &quot;%3&quot;의 구성원만 열 수 있습니다. 사용자를 이 그룹에 추가한 다음 다시 로그인하십시오:
sudo usermod -aG %3 %1</translation>
    </message>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open it. Make sure your user may open the /dev/sg devices.</source>
        <translation>사용자 %1은(는) 브리지 칩에 접근하는 장치인 %2을(를) 열 수 없습니다. 이 장치는 %3만 열 수 있습니다. 사용자가 /dev/sg 장치를 열 수 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure. %1</source>
        <translation>Zelk Halvenor가 인클로저의 브리지 칩에 접근할 수 없습니다. %1</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not usable. Load the &quot;sg&quot; kernel module and make sure your user may open the /dev/sg devices.</source>
        <translation>Zelk Halvenor가 인클로저의 브리지 칩에 접근할 수 없습니다: SCSI 범용 드라이버(sg)를 사용할 수 없습니다. 커널 모듈 &quot;sg&quot;를 로드하고 사용자가 /dev/sg 장치를 열 수 있는지 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>BuzzerSetting</name>
    <message>
        <source>%1 refused the new audio alert setting.</source>
        <translation>%1이(가) 새 경고음 설정을 거부했습니다.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>To configure audio alerts on this screen, the device&apos;s hardware audio alert switch must be set to &quot;On&quot;.</source>
        <translation>이 화면에서 경고음을 설정하려면 장치의 하드웨어 경고음 스위치가 &quot;On&quot;으로 설정되어 있어야 합니다.</translation>
    </message>
    <message>
        <source>Turn audio alerts on or off.</source>
        <translation>경고음을 켜거나 끕니다.</translation>
    </message>
    <message>
        <source>Edit Audio Alert Settings</source>
        <translation>경고음 설정 편집</translation>
    </message>
</context>
<context>
    <name>CTDetector</name>
    <message>
        <source>Two devices answer as one enclosure</source>
        <translation>두 장치가 하나의 인클로저로 응답합니다</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (MAC address %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>네트워크 연결 %1의 장치가 네트워크 연결 %3에 있는 인클로저의 ID(MAC 주소 %2)로 응답합니다. Zelk Halvenor는 %3의 인클로저를 계속 사용하며 이 장치를 그 인클로저로 간주하지 않습니다. %1에 무엇이 연결되어 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (serial number %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>네트워크 연결 %1의 장치가 네트워크 연결 %3에 있는 인클로저의 ID(일련 번호 %2)로 응답합니다. Zelk Halvenor는 %3의 인클로저를 계속 사용하며 이 장치를 그 인클로저로 간주하지 않습니다. %1에 무엇이 연결되어 있는지 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>CZELKRaidAPI</name>
    <message>
        <source>Disk</source>
        <translation>디스크</translation>
    </message>
    <message>
        <source>RAID group</source>
        <translation>RAID 그룹</translation>
    </message>
</context>
<context>
    <name>CheckUpdateWorker</name>
    <message>
        <source>Plain HTTP is only used with this computer.</source>
        <translation>암호화되지 않은 HTTP는 이 컴퓨터와의 통신에만 사용됩니다.</translation>
    </message>
    <message>
        <source>No update server is configured.</source>
        <translation>업데이트 서버가 구성되어 있지 않습니다.</translation>
    </message>
    <message numerus="yes">
        <source>The answer is larger than %n byte(s).</source>
        <translation>
            <numerusform>응답이 %n바이트보다 큽니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateRAID</name>
    <message>
        <source>Single can be selected when there is only one disk. Single mode is not RAID and does not provide any disk failure protection.
This RAID type should be paired with a data backup plan.</source>
        <translation>디스크가 하나뿐일 때 단일 디스크를 선택할 수 있습니다. 단일 디스크 모드는 RAID가 아니며 디스크 장애로부터 보호하지 않습니다.
이 RAID 유형은 데이터 백업 계획과 함께 사용해야 합니다.</translation>
    </message>
    <message>
        <source>RAID 0 can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection.</source>
        <translation>디스크가 두 개 이상일 때 RAID 0을 선택할 수 있습니다. 디스크 용량을 모두 사용할 수 있지만 디스크 장애로부터 보호하지 않습니다.</translation>
    </message>
    <message>
        <source>RAID 1 can be selected when two disks are available. It protects against one disk failure.
RAID 1 should be used when only two disks are available.</source>
        <translation>디스크가 두 개일 때 RAID 1을 선택할 수 있습니다. 디스크 하나의 장애로부터 보호합니다.
디스크가 두 개뿐일 때는 RAID 1을 사용하십시오.</translation>
    </message>
    <message>
        <source>JBOD can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection or performance benefits.</source>
        <translation>디스크가 두 개 이상일 때 JBOD를 선택할 수 있습니다. 디스크 용량을 모두 사용할 수 있지만 디스크 장애 보호나 성능 향상은 없습니다.</translation>
    </message>
    <message>
        <source>RAID 5 can be selected when three disks are available. It protects against one disk failure.
RAID 5 is recommended for backups. It combines disk failure protection with high capacity and read performance.</source>
        <translation>디스크가 세 개일 때 RAID 5를 선택할 수 있습니다. 디스크 하나의 장애로부터 보호합니다.
RAID 5는 백업용으로 권장됩니다. 디스크 장애 보호와 대용량, 높은 읽기 성능을 함께 제공합니다.</translation>
    </message>
    <message>
        <source>RAID 6 can be selected when four disks are available. It protects against two disks failures.
 RAID 6 is recommended for business and general storage use. It provided high disk failure protection and read performance.</source>
        <translation>디스크가 네 개일 때 RAID 6을 선택할 수 있습니다. 디스크 두 개의 장애로부터 보호합니다.
 RAID 6은 업무용 및 일반 스토리지 용도로 권장됩니다. 높은 디스크 장애 보호와 읽기 성능을 제공합니다.</translation>
    </message>
    <message>
        <source>RAID 10 can be selected when 4 disks are available. Every two disks are paired using RAID 1 for failure protection.
RAID 10 is recommended for application or database storage. You will lose half of the total storage space in exchange for high failure protection with optimized write performance.</source>
        <translation>디스크가 4개일 때 RAID 10을 선택할 수 있습니다. 디스크를 두 개씩 RAID 1로 묶어 장애로부터 보호합니다.
RAID 10은 애플리케이션 또는 데이터베이스 스토리지용으로 권장됩니다. 전체 저장 공간의 절반을 잃는 대신 높은 장애 보호와 최적화된 쓰기 성능을 얻습니다.</translation>
    </message>
    <message>
        <source>Select one disk</source>
        <translation>디스크 하나 선택</translation>
    </message>
    <message>
        <source>Select at least 2 disks for JBOD</source>
        <translation>JBOD용 디스크를 2개 이상 선택</translation>
    </message>
    <message>
        <source>Select at least 2 disks for RAID 0</source>
        <translation>RAID 0용 디스크를 2개 이상 선택</translation>
    </message>
    <message>
        <source>Select 2 disks for RAID 1</source>
        <translation>RAID 1용 디스크 2개 선택</translation>
    </message>
    <message>
        <source>Select at least 3 disks for RAID 5</source>
        <translation>RAID 5용 디스크를 3개 이상 선택</translation>
    </message>
    <message>
        <source>Select at least 4 disks for RAID 6</source>
        <translation>RAID 6용 디스크를 4개 이상 선택</translation>
    </message>
    <message>
        <source>Select 4 disks for RAID 10</source>
        <translation>RAID 10용 디스크 4개 선택</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- 디스크 선택 -----</translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation>RAID 그룹 만들기</translation>
    </message>
    <message>
        <source>There are not enough disks to create a RAID group. Add new disks to the enclosure and replace any abnormal disks.</source>
        <translation>RAID 그룹을 만들기에 디스크가 부족합니다. 인클로저에 새 디스크를 추가하고 비정상 디스크를 교체하십시오.</translation>
    </message>
    <message>
        <source>You are only allowed to create one RAID group.</source>
        <translation>RAID 그룹은 하나만 만들 수 있습니다.</translation>
    </message>
    <message>
        <source>RAID type:</source>
        <translation>RAID 유형:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>디스크:</translation>
    </message>
    <message>
        <source>Resync priority:</source>
        <translation>재동기화 우선순위:</translation>
    </message>
    <message>
        <source>Spare Disk:</source>
        <translation>예비 디스크:</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning:</source>
        <translation>SSD 오버 프로비저닝:</translation>
    </message>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>SSD에 공간을 예약하여 쓰기 성능과 디스크 수명을 향상시킵니다. 자세한 내용은 &lt;a href=%1&gt;여기&lt;/a&gt;를 클릭하십시오.</translation>
    </message>
    <message>
        <source>SSD over provisioning is not supported when using RAID 0 or JBOD.</source>
        <translation>RAID 0 또는 JBOD에서는 SSD 오버 프로비저닝이 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Reserved Space:</source>
        <translation>예약 공간:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Settings</source>
        <translation>자세히 알아보기: 모드 스위치 설정</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>서비스 우선(저속)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>기본값(중속)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>재동기화 우선(고속)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>디스크 %1</translation>
    </message>
    <message>
        <source>The valid range is 1-%1%. This value cannot be increased later.</source>
        <translation>유효 범위는 1-%1%입니다. 이 값은 나중에 늘릴 수 없습니다.</translation>
    </message>
    <message>
        <source>The spare disk will automatically replace a failed disk in the RAID group.</source>
        <translation>예비 디스크가 RAID 그룹의 고장 난 디스크를 자동으로 대체합니다.</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>자세히 알아보기: 모드 스위치 위치</translation>
    </message>
    <message>
        <source>Not All Disks in the External RAID Enclosure are utilized</source>
        <translation>외장 RAID 인클로저의 디스크가 모두 사용되고 있지 않습니다</translation>
    </message>
    <message>
        <source>One or more disks have not been selected to create an external RAID group. Those disks will be set as enclosure spares until further configuration and cannot be used independently. Would you like to continue?</source>
        <translation>외장 RAID 그룹을 만들 때 선택되지 않은 디스크가 있습니다. 이 디스크는 다시 구성할 때까지 인클로저 예비 디스크로 설정되며 단독으로 사용할 수 없습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>After subtracting system reserved space, the selected disks can only provide %1 of storage space.</source>
        <translation>시스템 예약 공간을 제외하면 선택한 디스크는 %1의 저장 공간만 제공합니다.</translation>
    </message>
    <message>
        <source>The estimated capacity is smaller than the minimum allowable storage pool capacity (%1). Please select another disk combination.</source>
        <translation>예상 용량이 스토리지 풀의 최소 허용 용량(%1)보다 작습니다. 다른 디스크 조합을 선택하십시오.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>All of the data on the selected disks will be deleted. Are you sure you want to continue?</source>
        <translation>선택한 디스크의 모든 데이터가 삭제됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>RAID 레벨</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>구성 디스크</translation>
    </message>
    <message>
        <source>Resync Priority</source>
        <translation>재동기화 우선순위</translation>
    </message>
    <message>
        <source>Spare Disk Information</source>
        <translation>예비 디스크 정보</translation>
    </message>
    <message>
        <source>Spare Disks</source>
        <translation>예비 디스크</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning</source>
        <translation>SSD 오버 프로비저닝</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>예약 공간</translation>
    </message>
</context>
<context>
    <name>CreateRAIDPage</name>
    <message>
        <source>No RAID Groups</source>
        <translation>RAID 그룹 없음</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID 그룹</translation>
    </message>
</context>
<context>
    <name>CutChange</name>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure shows the new percentage.</source>
        <translation>%1의 RAID 그룹 %2 SSD 오버 프로비저닝을 변경하는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽은 결과 새 비율이 표시됩니다.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure still shows the percentage it had. Please try again.</source>
        <translation>%1의 RAID 그룹 %2 SSD 오버 프로비저닝을 변경하는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽었지만 여전히 이전 비율이 표시됩니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure shows the new spare disks.</source>
        <translation>%1의 예비 디스크를 변경하는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽은 결과 새 예비 디스크가 표시됩니다.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>%1의 예비 디스크를 변경하는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽었지만 일부 변경 사항이 표시되지 않습니다. 예비 디스크를 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure shows the new setting.</source>
        <translation>%1의 경고음 설정을 변경하는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽은 결과 새 설정이 표시됩니다.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure still shows the setting it had. Please try again.</source>
        <translation>%1의 경고음 설정을 변경하는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽었지만 여전히 이전 설정이 표시됩니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure shows the new fan mode.</source>
        <translation>%1의 팬 모드를 변경하는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽은 결과 새 팬 모드가 표시됩니다.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure still shows the fan mode it had. Please try again.</source>
        <translation>%1의 팬 모드를 변경하는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽었지만 여전히 이전 팬 모드가 표시됩니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure shows the new threshold.</source>
        <translation>%1의 경고 온도 임계값을 변경하는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽은 결과 새 임계값이 표시됩니다.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure still shows the threshold it had. Please try again.</source>
        <translation>%1의 경고 온도 임계값을 변경하는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽었지만 여전히 이전 임계값이 표시됩니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure shows the new schedule.</source>
        <translation>%1의 스크러빙 일정을 변경하는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽은 결과 새 일정이 표시됩니다.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure still shows the schedule it had. Please try again.</source>
        <translation>%1의 스크러빙 일정을 변경하는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽었지만 여전히 이전 일정이 표시됩니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the enclosure took them is not known: look at its settings.</source>
        <translation>Zelk Halvenor가 응답하지 않는 %1에 새 설정을 적용하는 동안 종료되었습니다. 인클로저가 설정을 받아들였는지는 알 수 없습니다. 설정을 확인하십시오.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure shows its new name, %2.</source>
        <translation>%1의 이름을 바꾸는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽은 결과 새 이름 %2이(가) 표시됩니다.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure still shows its old name. Please try again.</source>
        <translation>%1의 이름을 바꾸는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽었지만 여전히 이전 이름이 표시됩니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure shows the new priority.</source>
        <translation>%2의 RAID 그룹 %1 재동기화 우선순위를 변경하는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽은 결과 새 우선순위가 표시됩니다.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure still shows the priority it had. Please try again.</source>
        <translation>%2의 RAID 그룹 %1 재동기화 우선순위를 변경하는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽었지만 여전히 이전 우선순위가 표시됩니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made the change is not known: look at its RAID groups.</source>
        <translation>Zelk Halvenor가 %1의 RAID 그룹을 구성하는 동안 종료되었습니다. 인클로저가 변경을 적용했는지는 알 수 없습니다. RAID 그룹을 확인하십시오.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the expansion.</source>
        <translation>%1의 RAID 그룹 %2을(를) 확장하는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽은 결과 확장이 표시됩니다.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>%1의 RAID 그룹 %2을(를) 확장하는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽었지만 RAID 그룹이 이전 상태 그대로 표시됩니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the migration.</source>
        <translation>%1의 RAID 그룹 %2을(를) 마이그레이션하는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽은 결과 마이그레이션이 표시됩니다.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>%1의 RAID 그룹 %2을(를) 마이그레이션하는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽었지만 RAID 그룹이 이전 상태 그대로 표시됩니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows the new RAID group.</source>
        <translation>%1에 RAID 그룹을 만드는 동안 Zelk Halvenor 서비스가 중지되었습니다. 서비스가 다시 실행되어 인클로저에 새 RAID 그룹이 표시됩니다.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>%1에 RAID 그룹을 만드는 동안 Zelk Halvenor 서비스가 중지되었습니다. 서비스가 다시 실행되었지만 인클로저에 새 RAID 그룹이 표시되지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows the new RAID group.</source>
        <translation>%1이(가) 다시 연결되었으며 새 RAID 그룹이 표시됩니다.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows no new RAID group. Please try again.</source>
        <translation>%1이(가) 다시 연결되었지만 새 RAID 그룹이 표시되지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new RAID group.</source>
        <translation>%1이(가) 다시 응답하며 새 RAID 그룹이 표시됩니다.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows no new RAID group. Please try again.</source>
        <translation>%1이(가) 다시 응답하지만 새 RAID 그룹이 표시되지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows the new RAID group.</source>
        <translation>%1에 RAID 그룹을 만드는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽은 결과 새 RAID 그룹이 표시됩니다.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>%1에 RAID 그룹을 만드는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽었지만 새 RAID 그룹이 표시되지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure shows that the RAID group was removed.</source>
        <translation>%1의 RAID 그룹을 제거하는 동안 Zelk Halvenor 서비스가 중지되었습니다. 서비스가 다시 실행되어 인클로저에서 RAID 그룹이 제거된 것으로 표시됩니다.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>%1의 RAID 그룹을 제거하는 동안 Zelk Halvenor 서비스가 중지되었습니다. 서비스가 다시 실행되었지만 인클로저에 RAID 그룹이 여전히 표시됩니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows that the RAID group was removed.</source>
        <translation>%1이(가) 다시 연결되었으며 RAID 그룹이 제거된 것으로 표시됩니다.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it still shows the RAID group. Please try again.</source>
        <translation>%1이(가) 다시 연결되었지만 RAID 그룹이 아직 표시됩니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows that the RAID group was removed.</source>
        <translation>%1이(가) 다시 응답하며 RAID 그룹이 제거된 것으로 표시됩니다.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the RAID group. Please try again.</source>
        <translation>%1이(가) 다시 응답하지만 RAID 그룹이 아직 표시됩니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure shows that the RAID group was removed.</source>
        <translation>%1의 RAID 그룹을 제거하는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽은 결과 RAID 그룹이 제거된 것으로 표시됩니다.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>%1의 RAID 그룹을 제거하는 동안 Zelk Halvenor가 종료되었습니다. 인클로저를 다시 읽었지만 RAID 그룹이 여전히 표시됩니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it took the new settings is not known: look at its settings.</source>
        <translation>%1이(가) 다시 응답하지만 새 설정을 받아들였는지는 알 수 없습니다. 설정을 확인하십시오.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it made the change is not known: look at its RAID groups.</source>
        <translation>%1이(가) 다시 응답하지만 변경을 적용했는지는 알 수 없습니다. RAID 그룹을 확인하십시오.</translation>
    </message>
    <message>
        <source>%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the enclosure answers again.</source>
        <translation>%1이(가) 응답하지 않아 변경이 적용되었는지 아직 알 수 없습니다. 인클로저가 다시 응답하는 즉시 여기에서 알려 드립니다.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows its new name, %2.</source>
        <translation>%1이(가) 다시 응답하며 새 이름 %2이(가) 표시됩니다.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows its old name. Please try again.</source>
        <translation>%1이(가) 다시 응답하지만 여전히 이전 이름이 표시됩니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>%2 answers again, and it shows the new resync priority of RAID Group %1.</source>
        <translation>%2이(가) 다시 응답하며 RAID 그룹 %1의 새 재동기화 우선순위가 표시됩니다.</translation>
    </message>
    <message>
        <source>%2 answers again, and it still shows the resync priority RAID Group %1 had. Please try again.</source>
        <translation>%2이(가) 다시 응답하지만 RAID 그룹 %1의 이전 재동기화 우선순위가 여전히 표시됩니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2.</source>
        <translation>%1이(가) 다시 응답하며 RAID 그룹 %2의 새 SSD 오버 프로비저닝이 표시됩니다.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 had. Please try again.</source>
        <translation>%1이(가) 다시 응답하지만 RAID 그룹 %2의 이전 SSD 오버 프로비저닝이 여전히 표시됩니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows RAID Group %2 as it was. Please try again.</source>
        <translation>%1이(가) 다시 응답하지만 RAID 그룹 %2이(가) 이전 상태 그대로 표시됩니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the expansion of RAID Group %2.</source>
        <translation>%1이(가) 다시 응답하며 RAID 그룹 %2의 확장이 표시됩니다.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the migration of RAID Group %2.</source>
        <translation>%1이(가) 다시 응답하며 RAID 그룹 %2의 마이그레이션이 표시됩니다.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new spare disks.</source>
        <translation>%1이(가) 다시 응답하며 새 예비 디스크가 표시됩니다.</translation>
    </message>
    <message>
        <source>%1 answers again, and it does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>%1이(가) 다시 응답하지만 일부 변경 사항이 표시되지 않습니다. 예비 디스크를 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new setting.</source>
        <translation>%1이(가) 다시 응답하며 새 설정이 표시됩니다.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the setting it had. Please try again.</source>
        <translation>%1이(가) 다시 응답하지만 여전히 이전 설정이 표시됩니다. 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>DeviceNaming</name>
    <message>
        <source>Model:</source>
        <translation>모델:</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>장치 이름:</translation>
    </message>
    <message>
        <source>Give the device a custom name to help identify it more easily.</source>
        <translation>장치를 쉽게 구분할 수 있도록 사용자 지정 이름을 지정합니다.</translation>
    </message>
    <message>
        <source>The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, - (hyphen).</source>
        <translation>이름은 다음 문자로 1-14자여야 합니다: A-Z, a-z, 0-9, -(하이픈).</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>장치 이름 바꾸기</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure could not be reached.</source>
        <translation>인클로저에 연결할 수 없어 %1의 이름이 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure refused the new name.</source>
        <translation>인클로저가 새 이름을 거부하여 %1의 이름이 변경되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>DiskComboBox</name>
    <message>
        <source>Capacity: %1</source>
        <translation>용량: %1</translation>
    </message>
    <message>
        <source>SSDs and HDDs can not be used in the same RAID group</source>
        <translation>SSD와 HDD는 같은 RAID 그룹에서 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect the disks.</source>
        <translation>RAID 그룹에는 같은 유형의 디스크(모두 HDD 또는 모두 SSD)만 포함할 수 있습니다. 디스크를 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>디스크 %1</translation>
    </message>
    <message>
        <source> (Capacity: %1)</source>
        <translation> (용량: %1)</translation>
    </message>
</context>
<context>
    <name>DiskDetailsPanel</name>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>S.M.A.R.T. 정보:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>용량:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>버스 유형:</translation>
    </message>
    <message>
        <source>Power-on hours:</source>
        <translation>전원 켜짐 시간:</translation>
    </message>
    <message>
        <source>Total host writes:</source>
        <translation>총 호스트 쓰기량:</translation>
    </message>
    <message>
        <source>Total NAND writes:</source>
        <translation>총 NAND 쓰기량:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>예상 잔여 수명:</translation>
    </message>
    <message>
        <source>SSD Trim:</source>
        <translation>SSD Trim:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>자세한 정보</translation>
    </message>
</context>
<context>
    <name>DiskInfoPage</name>
    <message>
        <source>Disk</source>
        <translation>디스크</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>제조업체 / 모델</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>용량</translation>
    </message>
    <message>
        <source>RAID Group / Spare</source>
        <translation>RAID 그룹 / 예비</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>표시:</translation>
    </message>
    <message>
        <source>All disks</source>
        <translation>모든 디스크</translation>
    </message>
    <message>
        <source>Disks installed: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</source>
        <translation>설치된 디스크: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>디스크 %1</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>다음 Zelk RAID 장치 안에 PXA 외장 RAID 어댑터가 설치되어 있습니다:
장치: %1(%2)
디스크: %3
이 구성은 지원되지 않습니다. PXA RAID 어댑터는 컴퓨터나 NAS에 설치해야 합니다.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>호환되지 않는 외장 RAID 장치 구성</translation>
    </message>
    <message>
        <source>Scan Disks for Bad Blocks</source>
        <translation>디스크 불량 블록 검사</translation>
    </message>
    <message>
        <source>Are you sure you want to stop scanning disks for bad blocks?</source>
        <translation>디스크 불량 블록 검사를 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>This might take a long time. Continue?</source>
        <translation>시간이 오래 걸릴 수 있습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Enable SSD Trim?</source>
        <translation>SSD Trim을 사용하시겠습니까?</translation>
    </message>
    <message>
        <source>SSD Trim has been enabled.</source>
        <translation>SSD Trim을 사용하도록 설정했습니다.</translation>
    </message>
    <message>
        <source>Estimated remaining life is a manufacturer-specific value calculated by the disk&apos;s firmware. When the value reaches 0, you should replace the disk.

This information is only available for SSDs.</source>
        <translation>예상 잔여 수명은 디스크 펌웨어가 제조업체 고유의 방식으로 계산한 값입니다. 값이 0이 되면 디스크를 교체해야 합니다.

이 정보는 SSD에서만 제공됩니다.</translation>
    </message>
    <message>
        <source>SSD Trim cleans deleted data blocks on the disk to maintain SSD write performance.</source>
        <translation>SSD Trim은 디스크에서 삭제된 데이터 블록을 정리하여 SSD 쓰기 성능을 유지합니다.</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>검사 중지</translation>
    </message>
    <message>
        <source>Scan for Bad Blocks</source>
        <translation>불량 블록 검사</translation>
    </message>
    <message numerus="yes">
        <source>S.M.A.R.T. polling time: %n minute(s)</source>
        <translation>
            <numerusform>S.M.A.R.T. 폴링 시간: %n분</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>RAID 그룹 %1</translation>
    </message>
    <message>
        <source>Dedicated Spare</source>
        <translation>전용 예비</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>인클로저 예비</translation>
    </message>
    <message>
        <source>Disk %1
%2</source>
        <translation>디스크 %1
%2</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>불량 블록 검사 중...(%1%)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>power-on time: days, hours</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T. 폴링 시간</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>디스크</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>작업</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>선택 해제</translation>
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
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>The download stalled.</source>
        <translation>다운로드가 멈췄습니다.</translation>
    </message>
    <message>
        <source>The download address does not name a file this program can use.</source>
        <translation>다운로드 주소가 이 프로그램에서 사용할 수 있는 파일을 가리키지 않습니다.</translation>
    </message>
    <message>
        <source>Downloads use HTTPS.</source>
        <translation>다운로드에는 HTTPS를 사용합니다.</translation>
    </message>
    <message>
        <source>Could not write into %1.</source>
        <translation>%1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>다운로드가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Could not write the downloaded file.</source>
        <translation>다운로드한 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>서버 응답: %1.</translation>
    </message>
    <message>
        <source>The downloaded file has the wrong size.</source>
        <translation>다운로드한 파일의 크기가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>다운로드한 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>%1을(를) 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the file is larger than %1, and no package is that large.</source>
        <translation>다운로드를 중지하고 일부만 받은 파일을 삭제했습니다. 파일이 %1보다 크지만 그렇게 큰 패키지는 없습니다.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the server sent more than the length it announced.</source>
        <translation>다운로드를 중지하고 일부만 받은 파일을 삭제했습니다. 서버가 알린 길이보다 많은 데이터를 보냈습니다.</translation>
    </message>
    <message>
        <source>The server sent the file in an encoding that was not asked for (%1).</source>
        <translation>서버가 요청하지 않은 인코딩(%1)으로 파일을 보냈습니다.</translation>
    </message>
</context>
<context>
    <name>EnclosurePicture</name>
    <message>
        <source>Disk %1: Error</source>
        <translation>디스크 %1: 오류</translation>
    </message>
    <message>
        <source>Disk %1: Warning</source>
        <translation>디스크 %1: 경고</translation>
    </message>
    <message>
        <source>Disk %1: Good</source>
        <translation>디스크 %1: 양호</translation>
    </message>
    <message>
        <source>Disk %1: Empty</source>
        <translation>디스크 %1: 비어 있음</translation>
    </message>
    <message>
        <source>Disk Slots</source>
        <translation>디스크 슬롯</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>인클로저</translation>
    </message>
    <message>
        <source>Enclosure Information</source>
        <translation>인클로저 정보</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation>시스템 로그</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>표시할 데이터가 없습니다</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Display item: %1-%2, Total: %3</source>
        <translation>표시 항목: %1-%2, 전체: %3</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation>이벤트 로그를 %1에 저장할 수 없습니다.
%2</translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation>시스템 로그를 지울 수 없습니다.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>이벤트 로그</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>키워드</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 파일 (*.csv)</translation>
    </message>
</context>
<context>
    <name>FWInfoPage</name>
    <message>
        <source>Unable to retrieve the latest firmware version.</source>
        <translation>최신 펌웨어 버전을 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to check for firmware updates. No network connection is available.</source>
        <translation>펌웨어 업데이트를 확인할 수 없습니다. 사용 가능한 네트워크 연결이 없습니다.</translation>
    </message>
    <message>
        <source>Connect to the Internet to check for the latest firmware, or manually update using a local file.</source>
        <translation>인터넷에 연결하여 최신 펌웨어를 확인하거나 로컬 파일로 수동 업데이트하십시오.</translation>
    </message>
    <message>
        <source>New firmware is available.</source>
        <translation>새 펌웨어를 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Unmount Volumes and Restart Enclosure to Finish the Update</source>
        <translation>업데이트를 완료하려면 볼륨을 마운트 해제하고 인클로저를 다시 시작하십시오</translation>
    </message>
    <message>
        <source>Checking the latest firmware version...</source>
        <translation>최신 펌웨어 버전 확인 중...</translation>
    </message>
    <message>
        <source>The latest firmware version is installed.</source>
        <translation>최신 펌웨어 버전이 설치되어 있습니다.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>현재 펌웨어 버전:</translation>
    </message>
    <message>
        <source>Latest firmware version:</source>
        <translation>최신 펌웨어 버전:</translation>
    </message>
    <message>
        <source>Update method:</source>
        <translation>업데이트 방법:</translation>
    </message>
    <message>
        <source>Automatically install the latest firmware version</source>
        <translation>최신 펌웨어 버전 자동 설치</translation>
    </message>
    <message>
        <source>Select a local firmware file:</source>
        <translation>로컬 펌웨어 파일 선택:</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Download Debug Log</source>
        <translation>디버그 로그 다운로드</translation>
    </message>
    <message>
        <source>Go to </source>
        <translation>펌웨어 업데이트를 수동으로 다운로드하려면 </translation>
    </message>
    <message>
        <source> to manually download firmware updates</source>
        <translation> (으)로 이동하십시오</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>펌웨어 파일 선택</translation>
    </message>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>펌웨어 파일 (*.img)</translation>
    </message>
    <message>
        <source>Failed to open the firmware file.</source>
        <translation>펌웨어 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot downgrade firmware.</source>
        <translation>펌웨어를 다운그레이드할 수 없습니다.</translation>
    </message>
    <message>
        <source>The new firmware has been written to the enclosure. To start it, unmount all volumes and then restart the enclosure.</source>
        <translation>새 펌웨어를 인클로저에 기록했습니다. 새 펌웨어를 시작하려면 모든 볼륨을 마운트 해제한 다음 인클로저를 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>참고</translation>
    </message>
    <message>
        <source>Firmware File</source>
        <translation>펌웨어 파일</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>업데이트 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Update server: %1. You can update manually using a local file.</source>
        <translation>업데이트 서버: %1. 로컬 파일로 수동 업데이트할 수 있습니다.</translation>
    </message>
    <message>
        <source>The installed firmware version could not be compared with the latest release.</source>
        <translation>설치된 펌웨어 버전을 최신 릴리스와 비교할 수 없습니다.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; does not match the %2. Firmware files carry the name of the model they are for; use the file under the name it was published with.</source>
        <translation>파일 이름 &quot;%1&quot;이(가) %2과(와) 맞지 않습니다. 펌웨어 파일 이름에는 해당 모델 이름이 들어 있습니다. 배포될 때의 이름 그대로 파일을 사용하십시오.</translation>
    </message>
    <message>
        <source>The downloaded firmware is not the latest release that the update server lists. Nothing was installed.</source>
        <translation>다운로드한 펌웨어가 업데이트 서버에 표시된 최신 릴리스가 아닙니다. 아무것도 설치되지 않았습니다.</translation>
    </message>
    <message>
        <source>This firmware file is for the %1 and cannot be installed on the %2. Nothing was sent to the enclosure.</source>
        <translation>이 펌웨어 파일은 %1용이므로 %2에 설치할 수 없습니다. 인클로저에는 아무것도 전송되지 않았습니다.</translation>
    </message>
    <message>
        <source>The installed firmware version cannot be read.</source>
        <translation>설치된 펌웨어 버전을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The latest firmware version could not be checked.</source>
        <translation>최신 펌웨어 버전을 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Check again, or update manually using a local file.</source>
        <translation>다시 확인하거나 로컬 파일을 사용하여 수동으로 업데이트하십시오.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>다시 확인</translation>
    </message>
    <message>
        <source>The latest firmware version was not checked.</source>
        <translation>최신 펌웨어 버전을 확인하지 않았습니다.</translation>
    </message>
    <message>
        <source>Check now, or update manually using a local file.</source>
        <translation>지금 확인하거나 로컬 파일을 사용하여 수동으로 업데이트하십시오.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>지금 확인</translation>
    </message>
    <message>
        <source>The last firmware update of this enclosure did not finish.</source>
        <translation>이 인클로저의 마지막 펌웨어 업데이트가 완료되지 않았습니다.</translation>
    </message>
    <message>
        <source>The enclosure was disconnected while its firmware was being updated. Update the firmware again.</source>
        <translation>펌웨어를 업데이트하는 중에 인클로저 연결이 끊어졌습니다. 펌웨어를 다시 업데이트하십시오.</translation>
    </message>
</context>
<context>
    <name>FWSwitch</name>
    <message>
        <source>%1 Series</source>
        <translation>%1 시리즈</translation>
    </message>
    <message>
        <source>For more information, download the user guide at %1.</source>
        <translation>자세한 내용은 %1에서 사용 설명서를 다운로드하십시오.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>모델:</translation>
    </message>
    <message>
        <source>Select an external RAID device model to view all of its Mode switch positions.</source>
        <translation>외장 RAID 장치 모델을 선택하면 모드 스위치의 모든 위치를 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>모드 스위치 위치</translation>
    </message>
</context>
<context>
    <name>FWUpdateRemind</name>
    <message>
        <source>The firmware that you are trying to install is older than the currently installed version. Downgrading the firmware might result in data loss or data corruption, and certain features might stop working.

Ensure to back up all data on the device before downgrading. Zelk is not responsible for any data loss or other damage that result from this action.</source>
        <translation>설치하려는 펌웨어가 현재 설치된 버전보다 오래되었습니다. 펌웨어를 다운그레이드하면 데이터가 손실되거나 손상될 수 있으며 일부 기능이 작동하지 않을 수 있습니다.

다운그레이드하기 전에 장치의 모든 데이터를 백업하십시오. Zelk는 이 작업으로 인한 데이터 손실이나 기타 손해에 대해 책임지지 않습니다.</translation>
    </message>
    <message>
        <source>I have read the above and understand the risks of downgrading the firmware.</source>
        <translation>위 내용을 읽었으며 펌웨어 다운그레이드의 위험을 이해합니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Firmware Downgrade Warning</source>
        <translation>펌웨어 다운그레이드 경고</translation>
    </message>
</context>
<context>
    <name>FanSetting</name>
    <message>
        <source>%1 refused the new fan mode.</source>
        <translation>%1이(가) 새 팬 모드를 거부했습니다.</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>팬 모드:</translation>
    </message>
    <message>
        <source>When set to Auto, the fan speed changes automatically according to the internal temperature of the device.</source>
        <translation>자동으로 설정하면 장치 내부 온도에 따라 팬 속도가 자동으로 바뀝니다.</translation>
    </message>
    <message>
        <source>Configure Fan Mode</source>
        <translation>팬 모드 구성</translation>
    </message>
</context>
<context>
    <name>GroupChangeRule</name>
    <message>
        <source>The RAID group is degraded: one of its disks is missing or has failed. Put a good disk in its place and wait until the group is rebuilt, then try again.</source>
        <translation>RAID 그룹이 저하되었습니다. 디스크 하나가 없거나 장애가 발생했습니다. 그 자리에 정상 디스크를 넣고 그룹 재구축이 끝날 때까지 기다린 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.</source>
        <translation>RAID 그룹을 재구축하는 중입니다. 재구축이 끝날 때까지 기다린 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The RAID group has failed: it can no longer be changed.</source>
        <translation>RAID 그룹에 장애가 발생했습니다. 더 이상 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>A task associated with the selected RAID group is still running. Wait until the task has finished and try again.</source>
        <translation>선택한 RAID 그룹의 작업이 아직 실행 중입니다. 작업이 끝날 때까지 기다린 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the group takes no change until its state is known again.</source>
        <translation>인클로저가 Zelk Halvenor에서 알 수 없는 RAID 그룹 상태를 보고합니다. 상태를 다시 알 수 있을 때까지 그룹을 변경할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>InfoPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>InitInfoPage</name>
    <message>
        <source>Device initialization might take a long time. Initialization time depends on the size of the installed disks.</source>
        <translation>장치 초기화에는 시간이 오래 걸릴 수 있습니다. 초기화 시간은 설치된 디스크의 크기에 따라 다릅니다.</translation>
    </message>
    <message>
        <source>Some of the disks were previously installed in a KV-CT:
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>일부 디스크는 이전에 KV-CT에 설치되어 있었습니다:
- 장치 초기화를 클릭하면 KV-CT를 기본 설정으로 재설정하고 디스크의 모든 데이터를 삭제합니다.
- 스토리지 구성 복원을 클릭하면 디스크의 데이터를 삭제하지 않고 스토리지 설정(장치 설정 제외)을 복원합니다.</translation>
    </message>
    <message>
        <source>Failed to initializing. Please try again.</source>
        <translation>초기화하지 못했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>No disks detected. Install one or more disks to initialize the device.</source>
        <translation>디스크가 감지되지 않습니다. 장치를 초기화하려면 디스크를 하나 이상 설치하십시오.</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>장치 초기화</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>스토리지 구성 복원</translation>
    </message>
    <message>
        <source>Click Initialize Device to start using the %1.</source>
        <translation>%1을(를) 사용하려면 장치 초기화를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Enclosure not initialized</source>
        <translation>인클로저가 초기화되지 않음</translation>
    </message>
    <message>
        <source>%1 did not answer whether the storage configuration on its disks can be restored. Zelk Halvenor asks it again.
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>%1이(가) 디스크의 스토리지 구성을 복원할 수 있는지 응답하지 않았습니다. Zelk Halvenor가 다시 묻습니다.
- 장치 초기화를 클릭하면 KV-CT를 기본 설정으로 재설정하고 디스크의 모든 데이터를 삭제합니다.
- 스토리지 구성 복원을 클릭하면 디스크의 데이터를 삭제하지 않고 스토리지 설정(장치 설정 제외)을 복원합니다.</translation>
    </message>
</context>
<context>
    <name>KavoToolTip</name>
    <message>
        <source>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Learn more: Mode Switch Positions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;자세히 알아보기: 모드 스위치 위치&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>KavoToolTip2</name>
    <message>
        <source>Status:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>Manufacturer / Model:</source>
        <translation>제조업체 / 모델:</translation>
    </message>
    <message>
        <source>Disk type:</source>
        <translation>디스크 유형:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>용량:</translation>
    </message>
    <message>
        <source>RAID group:</source>
        <translation>RAID 그룹:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>S.M.A.R.T. 정보:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>버스 유형:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>예상 잔여 수명:</translation>
    </message>
    <message>
        <source>Disk %1 Information</source>
        <translation>디스크 %1 정보</translation>
    </message>
    <message>
        <source>&lt;u&gt;Error&lt;/u&gt;</source>
        <translation>&lt;u&gt;오류&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Warning&lt;/u&gt;</source>
        <translation>&lt;u&gt;경고&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Good&lt;/u&gt;</source>
        <translation>&lt;u&gt;양호&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>디스크 %1</translation>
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
        <translation>인클로저 상태:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>제조업체:</translation>
    </message>
    <message>
        <source>Enclosure model:</source>
        <translation>인클로저 모델:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>일련 번호:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>펌웨어 버전:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>버스 유형:</translation>
    </message>
    <message>
        <source>System temperature:</source>
        <translation>시스템 온도:</translation>
    </message>
    <message>
        <source>System fan speed:</source>
        <translation>시스템 팬 속도:</translation>
    </message>
    <message>
        <source>System fan %1 speed:</source>
        <translation>시스템 팬 %1 속도:</translation>
    </message>
    <message>
        <source>CPU fan speed:</source>
        <translation>CPU 팬 속도:</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>팬 모드:</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
</context>
<context>
    <name>LanguageSupport</name>
    <message>
        <source>English</source>
        <comment>native name of the language of this translation</comment>
        <translation>한국어</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale of this translation: language_TERRITORY, e.g. de_DE</comment>
        <translation>ko_KR</translation>
    </message>
</context>
<context>
    <name>LicenseInfo</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>LocateNAS</name>
    <message>
        <source>Locating Enclosure</source>
        <translation>인클로저 찾는 중</translation>
    </message>
    <message>
        <source>Locating %1 (Serial No. %2)...</source>
        <translation>%1(일련 번호 %2) 찾는 중...</translation>
    </message>
    <message>
        <source>The drive LEDs will blink and the enclosure will beep until you press &quot;Stop&quot;.</source>
        <translation>&quot;중지&quot;를 누를 때까지 드라이브 LED가 깜박이고 인클로저에서 신호음이 울립니다.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Select device:</source>
        <translation>장치 선택:</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1 연결</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>RAID Overview</source>
        <translation>RAID 개요</translation>
    </message>
    <message>
        <source>You can click &quot; + Storage&quot; to create a RAID group or format the individual disk to use as a storage space.</source>
        <translation>&quot; + Storage&quot;를 클릭하여 RAID 그룹을 만들거나 개별 디스크를 포맷하여 저장 공간으로 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>RAID
Configuration</source>
        <translation>RAID
구성</translation>
    </message>
    <message>
        <source>Disk
Information</source>
        <translation>디스크
정보</translation>
    </message>
    <message>
        <source>Spare Disk
Settings</source>
        <translation>예비 디스크
설정</translation>
    </message>
    <message>
        <source>Firmware
Information</source>
        <translation>펌웨어
정보</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>오픈 소스 &amp;&amp; 타사 소프트웨어</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>빠른 시작</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>사용 설명서</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>모드 스위치 위치</translation>
    </message>
    <message>
        <source>Serial No.: %1</source>
        <translation>일련 번호: %1</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID 그룹 %2</translation>
    </message>
    <message>
        <source>Disk Overview</source>
        <translation>디스크 개요</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>개별 디스크 %1</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Edit Alert</source>
        <translation>경고 편집</translation>
    </message>
    <message>
        <source>Unmount Volumes</source>
        <translation>볼륨 마운트 해제</translation>
    </message>
    <message>
        <source>About Zelk Halvenor</source>
        <translation>Zelk Halvenor 정보</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>장애</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>저하됨</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>포맷되지 않음</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>인식할 수 없음</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>The external RAID device contains two degraded RAID 1 groups. To rebuild one of the groups, disconnect the RAID device and then replace one of the drives with a new drive.</source>
        <translation>외장 RAID 장치에 저하된 RAID 1 그룹이 두 개 있습니다. 그중 한 그룹을 재구축하려면 RAID 장치를 분리한 다음 드라이브 하나를 새 드라이브로 교체하십시오.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>호스트 장치가 %1에 전원 공급을 중단하면 전원이 복구될 때까지 RAID 재구축이 일시 중지됩니다.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>인클로저에서 USB 케이블이 분리되거나 호스트 컴퓨터가 최대 절전, 대기 또는 절전 모드로 전환되면 %1은(는) 절전 모드로 전환되고 RAID 재구축을 일시 중지합니다.
%1은(는) 절전 모드가 해제되면 RAID 재구축을 다시 시작합니다.</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAID 재구축</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>이벤트 로그</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>다시 불러오기</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>참고</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>인클로저</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>구분선</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>응답 없음</translation>
    </message>
</context>
<context>
    <name>MaintenanceStyle</name>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID 그룹 %2</translation>
    </message>
</context>
<context>
    <name>MessageBoxBase</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
</context>
<context>
    <name>NoDevicePage</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>오픈 소스 &amp;&amp; 타사 소프트웨어</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>빠른 시작</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>모드 스위치 위치</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>사용 설명서</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>장치를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Ensure that the external storage device is powered on and connected to your computer. If your computer cannot detect the device, disconnect then reconnect the device to the computer. Alternatively, power off the device, disconnect then reconnect the power cord to the device, and power on the device again.</source>
        <translation>외장 저장 장치의 전원이 켜져 있고 컴퓨터에 연결되어 있는지 확인하십시오. 컴퓨터가 장치를 감지하지 못하면 장치를 컴퓨터에서 분리했다가 다시 연결하십시오. 또는 장치의 전원을 끄고 전원 코드를 뽑았다가 다시 꽂은 다음 장치의 전원을 다시 켜십시오.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>다시 불러오기</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be reached. They are shown again as soon as the service runs again.</source>
        <translation>Zelk Halvenor 서비스가 중지되어 USB로 연결된 인클로저에 연결할 수 없습니다. 서비스가 다시 실행되면 다시 표시됩니다.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>이벤트 로그</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not create the connection for its service (%1), so enclosures connected by USB cannot be reached. Check that the service is installed and that you are a member of the group &quot;%2&quot; (log out and log in again after joining it), then restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor가 서비스용 연결(%1)을 만들지 못해 USB로 연결된 인클로저에 접근할 수 없습니다. 서비스가 설치되어 있는지, 그리고 &quot;%2&quot; 그룹의 구성원인지 확인한 후(그룹에 추가된 뒤에는 로그아웃했다가 다시 로그인하십시오) Zelk Halvenor를 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Your user account may not use the Zelk Halvenor service, so enclosures connected by USB cannot be reached. Ask your administrator to add you to the group &quot;%1&quot;, then log out and log in again.</source>
        <translation>사용자 계정이 Zelk Halvenor 서비스를 사용할 수 없으므로 USB로 연결된 인클로저에 접근할 수 없습니다. 관리자에게 &quot;%1&quot; 그룹에 추가해 달라고 요청한 후 로그아웃했다가 다시 로그인하십시오.</translation>
    </message>
    <message>
        <source>An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found over its network link: check that the Thunderbolt or USB network link to it is up, and that the firewall lets UDP port 8097 in on that link.</source>
        <translation>자체 컨트롤러가 있는 인클로저(KV-514CT, KV-516CT, KV-518CT, KV-518DT)는 네트워크 연결을 통해 검색됩니다. 해당 인클로저와의 Thunderbolt 또는 USB 네트워크 연결이 활성화되어 있는지, 방화벽이 그 연결에서 UDP 포트 8097의 수신을 허용하는지 확인하십시오.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service is in use by another user&apos;s Zelk Halvenor, so enclosures connected by USB cannot be reached for now. They are shown as soon as the service is free.</source>
        <translation>Zelk Halvenor 서비스를 다른 사용자의 Zelk Halvenor가 사용 중이므로 지금은 USB로 연결된 인클로저에 연결할 수 없습니다. 서비스가 비는 즉시 표시됩니다.</translation>
    </message>
    <message>
        <source>A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, so it cannot be shown. %2</source>
        <translation>자체 컨트롤러가 있는 인클로저가 %1에서 응답하지만 Zelk Halvenor의 암호를 거부하므로 표시할 수 없습니다. %2</translation>
    </message>
    <message>
        <source>Reading the enclosures connected by USB...</source>
        <translation>USB로 연결된 인클로저를 읽는 중...</translation>
    </message>
</context>
<context>
    <name>OptionFailure</name>
    <message>
        <source>%1 could not be reached, so whether it took the new setting is not known.</source>
        <translation>%1에 연결할 수 없어 새 설정이 적용되었는지 알 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>PrioritySetting</name>
    <message>
        <source>Resync Priority</source>
        <translation>재동기화 우선순위</translation>
    </message>
    <message>
        <source>Resync Priority:</source>
        <translation>재동기화 우선순위:</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>서비스 우선(저속)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>기본값(중속)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>재동기화 우선(고속)</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure could not be reached.</source>
        <translation>인클로저에 연결할 수 없어 %2의 RAID 그룹 %1 재동기화 우선순위가 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure refused the change.</source>
        <translation>인클로저가 변경을 거부하여 %2의 RAID 그룹 %1 재동기화 우선순위가 변경되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>이 작업이 끝날 때까지 장치의 전원을 끄거나 장치를 분리하거나 호스트 컴퓨터의 전원을 끄거나 Zelk Halvenor를 종료하지 마십시오.</translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation>펌웨어 업데이트 중...</translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation>RAID 제거 중...</translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation>RAID 만드는 중...</translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>생성하는 RAID 그룹의 크기에 따라 시간이 걸릴 수 있습니다. 이 작업이 끝날 때까지 장치의 전원을 끄거나 장치를 분리하거나 호스트 컴퓨터의 전원을 끄거나 Zelk Halvenor를 종료하지 마십시오.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>초기화 중...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>복원 중...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation>장치를 초기화하지 못함</translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation>스토리지 구성을 복원하지 못함</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>스토리지 구성 복원</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>장치 초기화</translation>
    </message>
    <message>
        <source>The firmware package does not fit %1, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>펌웨어 패키지가 %1에 맞지 않아 아무것도 기록되지 않았습니다. 인클로저는 현재 펌웨어를 유지하며 이전과 같이 사용하고 다시 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 refused the firmware image, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>%1에서 펌웨어 이미지를 거부하여 아무것도 기록되지 않았습니다. 인클로저는 현재 펌웨어를 유지하며 이전과 같이 사용하고 다시 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>The firmware image was refused before anything was written to %1. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>펌웨어 이미지가 %1에 기록되기 전에 거부되었습니다. 인클로저는 현재 펌웨어를 유지하며 이전과 같이 사용하고 다시 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>Failed to update the firmware of %1. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation>%1의 펌웨어를 업데이트하지 못했습니다. 펌웨어를 다시 업데이트해야 합니다. 펌웨어가 업데이트될 때까지 장치를 다시 시작하지 마십시오.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that the enclosure is connected and that your user may open the /dev/sg devices (group &quot;disk&quot;), then try again. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Zelk Halvenor가 %1의 브리지 칩에 접근할 수 없어 아무것도 기록되지 않았습니다. 인클로저가 연결되어 있고 사용자가 /dev/sg 장치를 열 수 있는지(그룹 &quot;disk&quot;) 확인한 다음 다시 시도하십시오. 인클로저는 현재 펌웨어를 유지하며 이전과 같이 사용하고 다시 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was restored.</source>
        <translation>스토리지 구성을 복원하는 동안 Zelk Halvenor와 %1의 연결이 끊어졌습니다. 인클로저가 다시 응답하며 스토리지 구성이 복원되었음을 보여 줍니다.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was initialized.</source>
        <translation>초기화하는 동안 Zelk Halvenor와 %1의 연결이 끊어졌습니다. 인클로저가 다시 응답하며 초기화되었음을 보여 줍니다.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, so whether it was restored is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>스토리지 구성을 복원하는 동안 Zelk Halvenor와 %1의 연결이 끊어져 복원되었는지 아직 알 수 없습니다. 인클로저가 연결되어 있고 전원이 켜져 있는지 확인한 후 [다시 불러오기]를 클릭하여 다시 찾으십시오.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was initialized is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>초기화하는 동안 Zelk Halvenor와 %1의 연결이 끊어져 초기화되었는지 아직 알 수 없습니다. 인클로저가 연결되어 있고 전원이 켜져 있는지 확인한 후 [다시 불러오기]를 클릭하여 다시 찾으십시오.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was not restored. Try again.</source>
        <translation>스토리지 구성을 복원하는 동안 Zelk Halvenor와 %1의 연결이 끊어졌습니다. 인클로저가 다시 응답하며 스토리지 구성이 복원되지 않았음을 보여 줍니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was not initialized. Try again.</source>
        <translation>초기화하는 동안 Zelk Halvenor와 %1의 연결이 끊어졌습니다. 인클로저가 다시 응답하며 초기화되지 않았음을 보여 줍니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>%1 could not restore its storage configuration. Restart the enclosure, then try again.</source>
        <translation>%1이(가) 스토리지 구성을 복원하지 못했습니다. 인클로저를 다시 시작한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>%1 could not be initialized. Check the status of its disks, remove any abnormal disks from it, and then try again.</source>
        <translation>%1을(를) 초기화하지 못했습니다. 디스크 상태를 확인하고 비정상 디스크를 제거한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>%1 answers again, but the new firmware was not installed: the enclosure keeps its current firmware and can be used and restarted as before. Update the firmware again.</source>
        <translation>%1이(가) 다시 응답하지만 새 펌웨어가 설치되지 않았습니다. 인클로저는 현재 펌웨어를 유지하며 이전과 같이 사용하고 다시 시작할 수 있습니다. 펌웨어를 다시 업데이트하십시오.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated, so whether the new firmware was installed is not known yet. Make sure that the enclosure is connected and turned on, then click Reload: the firmware page shows the version it runs.</source>
        <translation>펌웨어를 업데이트하는 동안 Zelk Halvenor와 %1의 연결이 끊어져 새 펌웨어가 설치되었는지 아직 알 수 없습니다. 인클로저가 연결되어 있고 전원이 켜져 있는지 확인한 후 [다시 불러오기]를 클릭하십시오. 펌웨어 페이지에 실행 중인 버전이 표시됩니다.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it shows that the new firmware was installed.</source>
        <translation>펌웨어를 업데이트하는 동안 Zelk Halvenor와 %1의 연결이 끊어졌습니다. 인클로저가 다시 응답하며 새 펌웨어가 설치되었음을 보여 줍니다.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it runs the new firmware %2.</source>
        <translation>펌웨어를 업데이트하는 동안 Zelk Halvenor와 %1의 연결이 끊어졌습니다. 인클로저가 다시 응답하며 새 펌웨어 %2을(를) 실행하고 있습니다.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated.</source>
        <translation>%1의 펌웨어를 업데이트했습니다.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated. It now runs firmware %2.</source>
        <translation>%1의 펌웨어를 업데이트했습니다. 이제 펌웨어 %2을(를) 실행합니다.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the enclosure keeps its current firmware and can be used and restarted as before. %2</source>
        <translation>Zelk Halvenor가 %1의 브리지 칩에 접근할 수 없어 아무것도 기록되지 않았습니다. 인클로저는 현재 펌웨어를 유지하며 이전과 같이 사용하고 다시 시작할 수 있습니다. %2</translation>
    </message>
    <message>
        <source>%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot tell which firmware it runs. %2</source>
        <translation>%1이(가) 펌웨어 업데이트 후 다시 응답하지만 Zelk Halvenor의 암호를 거부하여 Zelk Halvenor가 실행 중인 펌웨어를 확인할 수 없습니다. %2</translation>
    </message>
    <message>
        <source>%1 restored its storage configuration and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1이(가) 스토리지 구성을 복원하고 다시 시작되었지만 Zelk Halvenor의 암호를 거부하여 Zelk Halvenor가 인클로저를 확인하거나 관리할 수 없습니다. %2</translation>
    </message>
    <message>
        <source>%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1이(가) 초기화되고 다시 시작되었지만 Zelk Halvenor의 암호를 거부하여 Zelk Halvenor가 인클로저를 확인하거나 관리할 수 없습니다. %2</translation>
    </message>
    <message>
        <source>Its administrator password was changed elsewhere. Set it back with the tool that changed it, or see the enclosure&apos;s user guide for how to reset its password, then click Reload.</source>
        <translation>관리자 암호가 다른 곳에서 변경되었습니다. 암호를 변경한 도구로 되돌리거나 인클로저의 사용 설명서에서 암호를 재설정하는 방법을 확인한 후 [다시 불러오기]를 클릭하십시오.</translation>
    </message>
    <message>
        <source>%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what happened.</source>
        <translation>%1에 연결할 수 없습니다. Zelk Halvenor는 다시 응답할 때까지 기다린 후 어떻게 되었는지 알려 드립니다.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated. The update has stopped.</source>
        <translation>펌웨어를 업데이트하는 중에 %1의 연결이 끊어졌습니다. 업데이트가 중지되었습니다.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated, so the update did not finish. Connect the enclosure again: its firmware page then offers the update again.</source>
        <translation>펌웨어를 업데이트하는 중에 %1의 연결이 끊어져 업데이트가 완료되지 않았습니다. 인클로저를 다시 연결하십시오. 그러면 펌웨어 페이지에서 업데이트를 다시 제공합니다.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>재구축 중...(%1%)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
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
        <translation>단일 디스크</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1 연결</translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation>다중 Thunderbolt 연결</translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation>디스크 %1(%2 %3)</translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation>확장 중...(%1%)</translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation>스크러빙 중...(%1%)</translation>
    </message>
    <message>
        <source>Migrating...(%1%)</source>
        <translation>마이그레이션 중...(%1%)</translation>
    </message>
    <message>
        <source>Synchronizing...(%1%)</source>
        <translation>동기화 중...(%1%)</translation>
    </message>
    <message>
        <source>No initialize</source>
        <translation>초기화되지 않음</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>바이트</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>바이트</translation>
    </message>
    <message>
        <source>External RAID device connected. Device: %1.</source>
        <translation>외장 RAID 장치가 연결되었습니다. 장치: %1.</translation>
    </message>
    <message>
        <source>External RAID device disconnected. Device: %1.</source>
        <translation>외장 RAID 장치가 분리되었습니다. 장치: %1.</translation>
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
        <translation>버스 유형 &quot;%2&quot;(으)로 연결되었습니다. 장치: %1.</translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation>외장 RAID 장치 펌웨어 업데이트를 시작했습니다. 장치: %1.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>외장 RAID 장치 펌웨어 업데이트를 완료했습니다. 장치: %1, 이전 버전: %2, 새 버전: %3.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation>외장 RAID 장치 펌웨어 업데이트를 완료했습니다. 장치: %1.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>외장 RAID 장치 펌웨어를 업데이트하지 못했습니다. 장치: %1, 이전 버전: %2, 새 버전: %3.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation>외장 RAID 장치 펌웨어를 업데이트하지 못했습니다. 장치: %1.</translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>외장 RAID 그룹 재구축을 완료했습니다. RAID 그룹: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>외장 RAID 그룹 재구축을 시작했습니다. RAID 그룹: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation>외장 RAID 그룹에 장애가 발생했습니다. RAID 그룹: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>외장 RAID 그룹을 재구축하지 못했습니다. RAID 그룹: %1, 장치: %2. 장치와 모든 구성 디스크의 상태를 확인하십시오.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation>외장 RAID 그룹이 저하되었습니다. RAID 그룹: %1, 장치: %2. 모든 구성 디스크의 상태를 확인하십시오.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation>외장 RAID 그룹이 저하되었습니다. RAID 그룹: %1, 장치: %2. RAID 재구축을 시도하는 중...</translation>
    </message>
    <message>
        <source>Disk connected. Disk: %2, Device: %1.</source>
        <translation>디스크가 연결되었습니다. 디스크: %2, 장치: %1.</translation>
    </message>
    <message>
        <source>Disk disconnected. Disk: %2, Device: %1.</source>
        <translation>디스크가 분리되었습니다. 디스크: %2, 장치: %1.</translation>
    </message>
    <message>
        <source>Disk failed. Disk: %2, Device: %1.</source>
        <translation>디스크에 장애가 발생했습니다. 디스크: %2, 장치: %1.</translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation>불량 디스크가 감지되었습니다. 디스크 오류를 확인하십시오. 디스크: %2, 장치: %1.</translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>외장 RAID 그룹 생성을 시작했습니다. RAID 그룹: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>외장 RAID 그룹 생성을 완료했습니다. RAID 그룹: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>외장 RAID 그룹을 만들지 못했습니다. RAID 그룹: %1, 장치: %2. 장치와 모든 구성 디스크의 상태를 확인하십시오.</translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>외장 RAID 그룹 제거를 시작했습니다. RAID 그룹: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>외장 RAID 그룹 제거를 완료했습니다. RAID 그룹: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation>외장 RAID 그룹을 제거하지 못했습니다. RAID 그룹: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation>RAID 그룹에 전용 예비 디스크를 지정했습니다. RAID 그룹: %1, 디스크: %2, 장치: %3.</translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>RAID 그룹의 전용 예비 디스크 지정을 해제했습니다. RAID 그룹: %1, 디스크: %2, 장치: %3.</translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation>RAID 그룹에 전용 예비 디스크를 지정하지 못했습니다. RAID 그룹: %1, 디스크: %2, 장치: %3.</translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>RAID 그룹의 전용 예비 디스크 지정을 해제하지 못했습니다. RAID 그룹: %1, 디스크: %2, 장치: %3.</translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation>불량 블록 검사를 시작했습니다. 디스크: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation>불량 블록을 검사하지 못했습니다. 디스크: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation>불량 블록 검사를 완료했습니다. 디스크: %1, 장치: %3, 감지된 불량 블록: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation>불량 블록 검사를 중지했습니다. 사용자가 검사를 중지했습니다. 디스크: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation>불량 블록 검사를 중지했습니다. 사용자가 검사를 중지했습니다. 디스크: %1, 장치: %3, 감지된 불량 블록: %2.</translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation>외장 RAID 그룹의 재동기화 우선순위를 변경했습니다. RAID 그룹: %1, 장치: %2, 새 우선순위: %3.</translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation>디스크 상태가 정상으로 돌아왔습니다. 디스크: %2, 장치: %1.</translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation>S.M.A.R.T. 폴링 중 디스크 오류가 감지되었습니다. 디스크: %2, 장치: %1.</translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation>디스크 온도가 경고 임계값 아래로 내려갔습니다. 디스크: %2, 장치: %1.</translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation>디스크 온도 경고. 디스크: %2, 장치: %1, 현재 온도: %3, 경고 임계값: %4.</translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation>경고 온도 임계값을 %1(으)로 설정했습니다. 장치: %2.</translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation>경고 온도 임계값을 설정하지 못했습니다. 장치: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation>팬 회전 속도를 자동으로 설정했습니다. 장치: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation>팬 회전 속도를 높음으로 설정했습니다. 장치: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation>팬 회전 속도를 낮음으로 설정했습니다. 장치: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation>팬 회전 속도를 중간으로 설정했습니다. 장치: %1.</translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation>팬 회전 속도를 설정하지 못했습니다. 장치: %1.</translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation>외장 RAID 장치 초기화를 시작했습니다. 장치: %1.</translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation>외장 RAID 장치 초기화를 완료했습니다. 장치: %1.</translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation>외장 RAID 장치를 초기화하지 못했습니다. 장치: %1.</translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation>외장 RAID 장치의 스토리지 구성 복원을 시작했습니다. 장치: %1.</translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation>외장 RAID 장치의 스토리지 구성 복원을 완료했습니다. 장치: %1.</translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation>외장 RAID 장치의 스토리지 구성을 복원하지 못했습니다. 장치: %1.</translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>외장 RAID 인클로저 경고음을 사용하도록 설정했습니다. 인클로저: %1.</translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>외장 RAID 인클로저 경고음을 사용하지 않도록 설정했습니다. 인클로저: %1.</translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>외장 RAID 인클로저의 사용자 지정 이름을 설정했습니다. 인클로저: %1.</translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>외장 RAID 인클로저의 사용자 지정 이름을 설정하지 못했습니다. 인클로저: %1.</translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>RAID 그룹 마이그레이션을 완료했습니다. RAID 그룹: %1, 장치: %2, 새 RAID 유형: %3.</translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>RAID 그룹 마이그레이션을 시작했습니다. RAID 그룹: %1, 장치: %2, 새 RAID 유형: %3.</translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation>RAID 그룹을 마이그레이션하지 못했습니다. RAID 그룹: %1. 장치: %2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>RAID 그룹 확장을 완료했습니다. RAID 그룹: %1. 장치: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>RAID 그룹 확장을 시작했습니다. RAID 그룹: %1. 장치: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation>RAID 그룹을 확장하지 못했습니다. RAID 그룹: %1. 장치: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>디스크를 하나씩 교체하는 방식으로 RAID 그룹 확장을 시작했습니다. RAID 그룹: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>디스크를 하나씩 교체하는 방식으로 RAID 그룹을 확장하지 못했습니다. RAID 그룹: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>디스크를 하나씩 교체하는 방식으로 RAID 그룹 확장을 완료했습니다. RAID 그룹: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation>RAID 그룹 스크러빙을 시작했습니다. RAID 그룹: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation>RAID 그룹 스크러빙을 완료했습니다. RAID 그룹: %1, 복구된 블록: %2, 장치: %3</translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation>RAID 그룹 스크러빙을 중지했습니다. 사용자가 작업을 중지했습니다. RAID 그룹: %1, 장치: %2</translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation>RAID 그룹을 스크러빙하지 못했습니다. RAID 그룹: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation>%1 복구를 시작했습니다. RAID 그룹: %2, 장치: %3.</translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation>%1 복구를 완료했습니다. RAID 그룹: %2, 장치: %3.</translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation>%1을(를) 복구하지 못했습니다. RAID 그룹: %2, 장치: %3. 장치와 모든 구성 디스크의 상태를 확인하십시오.</translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation>시스템 팬 오류. 팬: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation>CPU 팬 오류. 팬: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation>시스템 팬이 정상적으로 작동하고 있습니다. 팬: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation>CPU 팬이 정상적으로 작동하고 있습니다. 팬: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation>외장 RAID 장치 온도 경고. 온도가 임계값을 초과했습니다. 장치: %1, 임계값: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation>외장 RAID 장치 온도가 경고 임계값 아래로 내려갔습니다. 장치: %1, 임계값: %2.</translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation>팬 속도 하드웨어 스위치로 팬 속도가 %1(으)로 설정되었습니다. 장치: %2.</translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation>디스크 %1
(%2)</translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation>모든 이벤트 유형</translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation>키워드 입력</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>이벤트 유형</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation>시스템 로그 지우기</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation>모든 로그 메시지를 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- 디스크 선택 -----</translation>
    </message>
    <message>
        <source>Stop All Access Before Configuring RAID</source>
        <translation>RAID를 구성하기 전에 모든 액세스를 중지하십시오</translation>
    </message>
    <message>
        <source>Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID enclosure. Stop all read and write access to the enclosure before performing either of these actions.</source>
        <translation>RAID 그룹을 만들거나 제거하면 외장 RAID 인클로저의 연결이 일시적으로 끊어졌다가 다시 연결됩니다. 이 작업을 수행하기 전에 인클로저에 대한 모든 읽기 및 쓰기 액세스를 중지하십시오.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device to &quot;Software Control&quot;.</source>
        <translation>Zelk Halvenor로 RAID를 구성하려면 장치 뒷면의 모드 스위치를 &quot;Software Control&quot;로 설정하십시오.</translation>
    </message>
    <message>
        <source>RAID Groups:</source>
        <translation>RAID 그룹:</translation>
    </message>
    <message>
        <source>Software Control</source>
        <translation>Software Control</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID 그룹</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID 스크러빙</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Used/Total Capacity</source>
        <translation>사용/전체 용량</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>포맷</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Individual Disks:</source>
        <translation>개별 디스크:</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Hardware Control</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>인식할 수 없음</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>Download Successful</source>
        <translation>다운로드 성공</translation>
    </message>
    <message>
        <source>The debug log has been successfully downloaded.</source>
        <translation>디버그 로그를 다운로드했습니다.</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>Failed to download the debug log. Please try again.</source>
        <translation>디버그 로그를 다운로드하지 못했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Volume Unmounted</source>
        <translation>볼륨 마운트 해제됨</translation>
    </message>
    <message>
        <source>Volume %1 has been safely unmounted.</source>
        <translation>볼륨 %1을(를) 안전하게 마운트 해제했습니다.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volume</source>
        <translation>볼륨을 마운트 해제하지 못함</translation>
    </message>
    <message>
        <source>Volume &quot;%1&quot; is currently in use. Stop all processes that are using the volume and then try again.</source>
        <translation>볼륨 &quot;%1&quot;을(를) 사용하고 있습니다. 볼륨을 사용하는 모든 프로세스를 중지한 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>장애</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>저하됨</translation>
    </message>
    <message>
        <source>Check SATA Port Multiplier</source>
        <translation>SATA 포트 멀티플라이어 확인</translation>
    </message>
    <message>
        <source>To detect both drives of an adapter in Individual mode, ensure that the host computer&apos;s SATA controller supports port multipliers. You may need to update the SATA controller&apos;s driver.</source>
        <translation>개별 모드에서 어댑터의 두 드라이브를 모두 감지하려면 호스트 컴퓨터의 SATA 컨트롤러가 포트 멀티플라이어를 지원해야 합니다. SATA 컨트롤러 드라이버를 업데이트해야 할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>이 메시지를 다시 표시하지 않음</translation>
    </message>
    <message>
        <source>Enable Zelk Halvenor Service</source>
        <translation>Zelk Halvenor 서비스 사용</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service may not open the enclosure&apos;s disks. It serves programs running as root or in one of the groups named by &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; when not set). Add your user to such a group, log in again and restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor 서비스가 인클로저의 디스크를 열 수 없습니다. 이 서비스는 root로 실행되거나 /etc/zelk/halvdeskService.conf의 &quot;AllowedGroups&quot;에 지정된 그룹(설정하지 않으면 &quot;disk&quot;) 중 하나로 실행되는 프로그램만 지원합니다. 사용자를 해당 그룹에 추가하고 다시 로그인한 다음 Zelk Halvenor를 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1 업데이트</translation>
    </message>
    <message>
        <source>Failed to download file.</source>
        <translation>파일을 다운로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>%1
(RAID Normal)</source>
        <translation>%1
(RAID 정상)</translation>
    </message>
    <message>
        <source>%1
(RAID Failed)</source>
        <translation>%1
(RAID 장애)</translation>
    </message>
    <message>
        <source>%1
(RAID Degraded)</source>
        <translation>%1
(RAID 저하)</translation>
    </message>
    <message>
        <source>%1
(RAID Rebuilding...%2%)</source>
        <translation>%1
(RAID 재구축 중...%2%)</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>볼륨 %1</translation>
    </message>
    <message>
        <source>Open Volume: %1</source>
        <translation>볼륨 열기: %1</translation>
    </message>
    <message>
        <source>Detected volume %1 </source>
        <translation>볼륨 %1 감지됨 </translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Downloading %1 device firmware</source>
        <translation>%1 장치 펌웨어 다운로드 중</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 다운로드 중</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>장치 초기화</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>스토리지 구성 복원</translation>
    </message>
    <message>
        <source>All data on the disks will be deleted. Are you sure you want to continue?</source>
        <translation>디스크의 모든 데이터가 삭제됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The device will restore storage settings (but not device settings) detected on the disks without deleting user data.</source>
        <translation>장치가 디스크에서 감지된 스토리지 설정(장치 설정 제외)을 사용자 데이터를 삭제하지 않고 복원합니다.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>포맷되지 않음</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>RAID 그룹 포맷</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>RAID 그룹 &quot;%1&quot;을(를) 만들었습니다. RAID 그룹을 디스크로 포맷하려면 데스크톱의 &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;디스크 도구&lt;/a&gt;를 사용하십시오.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] 이 컴퓨터에서 데이터를 읽을 수 없음</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>알 수 없는 파일 시스템입니다.

데스크톱의 &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;디스크 도구&lt;/a&gt;를 사용하여 디스크를 포맷하십시오.
경고: 포맷하면 모든 데이터가 지워집니다.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>호환되지 않는 외장 RAID 장치 구성</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>다음 Zelk RAID 장치 안에 PXA 외장 RAID 어댑터가 설치되어 있습니다:
장치: %1(%2)
디스크: %3
이 구성은 지원되지 않습니다. PXA RAID 어댑터는 컴퓨터나 NAS에 설치해야 합니다.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>구성되지 않은 외장 RAID 인클로저가 감지됨</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>개별 모드는 RAID의 디스크 장애 보호나 안정성을 제공하지 않습니다. 지금 인클로저에 RAID 그룹을 만드시겠습니까?</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>디스크 포맷</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>디스크를 사용하려면 데스크톱의 &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;디스크 도구&lt;/a&gt;로 포맷해야 합니다.</translation>
    </message>
    <message>
        <source>Assigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>디스크를 인클로저 예비 디스크로 지정했습니다. 디스크: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>디스크의 인클로저 예비 디스크 지정을 해제했습니다. 디스크: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>디스크를 인클로저 예비 디스크로 지정하지 못했습니다. 디스크: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>디스크의 인클로저 예비 디스크 지정을 해제하지 못했습니다. 디스크: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Control Mode Information</source>
        <translation>제어 모드 정보</translation>
    </message>
    <message>
        <source>RAID Groups</source>
        <translation>RAID 그룹</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>SSD 오버 프로비저닝 편집</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded and verified:
%2

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>%1의 새 버전을 다운로드하고 확인했습니다:
%2

패키지를 폴더에서 표시하시겠습니까? 시스템의 패키지 설치 프로그램으로 설치한 다음 %1을(를) 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>External RAID device refused the password of Zelk Halvenor. Device: %1.</source>
        <translation>외부 RAID 장치가 Zelk Halvenor의 암호를 거부했습니다. 장치: %1.</translation>
    </message>
    <message>
        <source>External RAID group reports a state that Zelk Halvenor does not know. RAID group: %1, Device: %2, State: %3.</source>
        <translation>외장 RAID 그룹이 Zelk Halvenor에서 알 수 없는 상태를 보고했습니다. RAID 그룹: %1, 장치: %2, 상태: %3.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>%1
(RAID State Unknown)</source>
        <translation>%1
(RAID 상태 알 수 없음)</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
It could not be checked: the release description gives neither its size nor its checksum.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>%1의 새 버전을 다운로드했습니다:
%2
릴리스 설명에 크기와 체크섬이 모두 없어 확인할 수 없었습니다.

패키지를 폴더에서 표시하시겠습니까? 시스템의 패키지 설치 프로그램으로 설치한 다음 %1을(를) 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of external RAID group. RAID group: %1, Device: %2.</source>
        <translation>외장 RAID 그룹의 SSD 오버 프로비저닝을 변경하지 못했습니다. RAID 그룹: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, Device: %2.</source>
        <translation>외장 RAID 그룹의 SSD 오버 프로비저닝을 %3%(으)로 변경했습니다. RAID 그룹: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%, but the space it set free could not be added to its volume. RAID group: %1, Device: %2.</source>
        <translation>외장 RAID 그룹의 SSD 오버 프로비저닝을 %3%(으)로 변경했지만, 확보된 공간을 해당 볼륨에 추가하지 못했습니다. RAID 그룹: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
Only its size was checked, and it matches the release description. The description gives no checksum, so the package could not be verified.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>%1의 새 버전을 다운로드했습니다:
%2
크기만 확인했으며 릴리스 설명과 일치합니다. 설명에 체크섬이 없어 패키지 자체는 확인할 수 없었습니다.

패키지를 폴더에서 표시하시겠습니까? 시스템의 패키지 설치 프로그램으로 설치한 다음 %1을(를) 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>External RAID device is not answering. Its state is not known until it answers again. Device: %1.</source>
        <translation>외부 RAID 장치가 응답하지 않습니다. 다시 응답할 때까지 상태를 알 수 없습니다. 장치: %1.</translation>
    </message>
    <message>
        <source>External RAID device is answering again. Device: %1.</source>
        <translation>외부 RAID 장치가 다시 응답합니다. 장치: %1.</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>보고되지 않음</translation>
    </message>
    <message>
        <source>name not reported</source>
        <translation>이름이 보고되지 않음</translation>
    </message>
    <message>
        <source>serial number not reported</source>
        <translation>일련 번호가 보고되지 않음</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>모델이 보고되지 않음</translation>
    </message>
    <message>
        <source>Connected. The bus type was not reported. Device: %1.</source>
        <translation>연결되었습니다. 버스 유형이 보고되지 않았습니다. 장치: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed. The new speed was not reported. Device: %1.</source>
        <translation>팬 회전 속도가 변경되었습니다. 새 속도가 보고되지 않았습니다. 장치: %1.</translation>
    </message>
    <message>
        <source>Started recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>RAID 그룹 복구를 시작했습니다. RAID 그룹: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Finished recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>RAID 그룹 복구를 완료했습니다. RAID 그룹: %1, 장치: %2.</translation>
    </message>
    <message>
        <source>Failed to recover the RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>RAID 그룹을 복구하지 못했습니다. RAID 그룹: %1, 장치: %2. 장치와 모든 구성 디스크의 상태를 확인하십시오.</translation>
    </message>
    <message>
        <source>Fan speed set from the fan speed hardware switch. The new speed was not reported. Device: %1.</source>
        <translation>팬 속도 하드웨어 스위치로 팬 속도가 변경되었습니다. 새 속도가 보고되지 않았습니다. 장치: %1.</translation>
    </message>
    <message>
        <source>The enclosure reported event %1, which this version of Zelk Halvenor does not describe. Device: %2.</source>
        <translation>인클로저가 이벤트 %1을(를) 보고했지만 이 버전의 Zelk Halvenor에는 해당 설명이 없습니다. 장치: %2.</translation>
    </message>
</context>
<context>
    <name>QuickStartPage</name>
    <message>
        <source>Welcome to Zelk Halvenor</source>
        <translation>Zelk Halvenor에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Zelk Halvenor helps you manage your Zelk external RAID enclosure from your computer. With this utility, you can configure RAID settings and monitor disks to ensure that your data is protected.</source>
        <translation>Zelk Halvenor를 사용하면 컴퓨터에서 Zelk 외장 RAID 인클로저를 관리할 수 있습니다. 이 유틸리티로 RAID를 구성하고 디스크를 모니터링하여 데이터를 보호할 수 있습니다.</translation>
    </message>
    <message>
        <source>RAID Configuration</source>
        <translation>RAID 구성</translation>
    </message>
    <message>
        <source>To create a RAID group, click &quot;+RAID Group&quot; and then select the RAID type and disks. For KV-71/73 devices, the mode switch must be set to Software Control Mode. RAID group settings might vary depending on the device model.</source>
        <translation>RAID 그룹을 만들려면 &quot;+ RAID 그룹&quot;을 클릭한 다음 RAID 유형과 디스크를 선택하십시오. KV-71/73 장치의 경우 모드 스위치를 Software Control 모드로 설정해야 합니다. RAID 그룹 설정은 장치 모델에 따라 다를 수 있습니다.</translation>
    </message>
    <message>
        <source>Note: The &quot;+ RAID Group&quot; button will not appear if the external RAID device does not support Software Control mode.</source>
        <translation>참고: 외장 RAID 장치가 Software Control 모드를 지원하지 않으면 &quot;+ RAID 그룹&quot; 버튼이 나타나지 않습니다.</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>디스크 정보</translation>
    </message>
    <message>
        <source>Spare Disk Settings</source>
        <translation>예비 디스크 설정</translation>
    </message>
    <message>
        <source>You can assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group. If a disk in a RAID group fails, the system automatically uses the spare disk to rebuild the RAID group.</source>
        <translation>디스크를 모든 RAID 그룹의 인클로저 예비 디스크 또는 특정 RAID 그룹의 전용 예비 디스크로 지정할 수 있습니다. RAID 그룹의 디스크에 장애가 발생하면 시스템이 자동으로 예비 디스크를 사용하여 RAID 그룹을 재구축합니다.</translation>
    </message>
    <message>
        <source>Note: Spare disk settings might vary depending on the device model.</source>
        <translation>참고: 예비 디스크 설정은 장치 모델에 따라 다를 수 있습니다.</translation>
    </message>
    <message>
        <source>Firmware Information</source>
        <translation>펌웨어 정보</translation>
    </message>
    <message>
        <source>This screen displays the current firmware version installed on the device. You can choose to update the firmware automatically via the internet, or manually. With manually updates, you must download the new firmware file from the Zelk website and then upload the firmware file to Zelk Halvenor.</source>
        <translation>이 화면에는 장치에 설치된 현재 펌웨어 버전이 표시됩니다. 펌웨어는 인터넷을 통해 자동으로 또는 수동으로 업데이트할 수 있습니다. 수동으로 업데이트하려면 Zelk 웹 사이트에서 새 펌웨어 파일을 다운로드한 다음 Zelk Halvenor에 업로드하십시오.</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>시스템 로그</translation>
    </message>
    <message>
        <source>The system logs record all events that occur on the external RAID enclosure to help with troubleshooting. You can filter and search the log messages and export all messages in a CSV file.</source>
        <translation>시스템 로그는 외장 RAID 인클로저에서 발생하는 모든 이벤트를 기록하여 문제 해결에 도움을 줍니다. 로그 메시지를 필터링하고 검색할 수 있으며 모든 메시지를 CSV 파일로 내보낼 수 있습니다.</translation>
    </message>
    <message>
        <source>On this screen you can view basic disk information and the status of each disk. Click on a disk status for more details, including its S.M.A.R.T. information.</source>
        <translation>이 화면에서 디스크 기본 정보와 각 디스크의 상태를 볼 수 있습니다. 디스크 상태를 클릭하면 S.M.A.R.T. 정보를 포함한 자세한 내용을 볼 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>QuickStartWizard</name>
    <message>
        <source>Quick Start</source>
        <translation>빠른 시작</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>Do you want to view the Quick Start guide next time you run %1?</source>
        <translation>다음에 %1을(를) 실행할 때 빠른 시작 가이드를 표시하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>RaidChangeOutcome</name>
    <message>
        <source>Create RAID Group</source>
        <translation>RAID 그룹 만들기</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>RAID 그룹 제거</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAID 확장</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAID 마이그레이션</translation>
    </message>
    <message>
        <source>Failed to create the RAID group on %1. Please try again.</source>
        <translation>%1에 RAID 그룹을 만들지 못했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Failed to remove the RAID group from %1. Please try again.</source>
        <translation>%1에서 RAID 그룹을 제거하지 못했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1에서 RAID 그룹 &quot;%2&quot;을(를) 확장하지 않았습니다. 선택한 디스크가 아직 인클로저에 있고 사용 가능하며 상태가 양호한지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1에서 RAID 그룹 &quot;%2&quot;을(를) %3(으)로 마이그레이션하지 않았습니다. 선택한 디스크가 아직 인클로저에 있고 사용 가능하며 상태가 양호한지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>No RAID group was created: %1 already has its RAID group, and you are only allowed to create one RAID group.</source>
        <translation>RAID 그룹을 만들지 않았습니다. %1에 이미 RAID 그룹이 있으며 RAID 그룹은 하나만 만들 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being removed. Connect it again and check its RAID groups.</source>
        <translation>RAID 그룹을 제거하는 동안 %1의 연결이 끊어졌습니다. 다시 연결한 후 RAID 그룹을 확인하십시오.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being created. Connect it again and check its RAID groups.</source>
        <translation>RAID 그룹을 만드는 동안 %1의 연결이 끊어졌습니다. 다시 연결한 후 RAID 그룹을 확인하십시오.</translation>
    </message>
    <message>
        <source>Zelk Halvenor did not see the removal end, but %1 now has another number of RAID groups. Check its RAID groups before you use it.</source>
        <translation>Zelk Halvenor에서 제거가 끝나는 것을 확인하지 못했지만 %1의 RAID 그룹 수가 바뀌었습니다. 사용하기 전에 RAID 그룹을 확인하십시오.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>RAID 그룹 포맷</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot; on %2. To format the RAID group as a disk, use the &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disks&lt;/a&gt; tool.</source>
        <translation>%2에 RAID 그룹 &quot;%1&quot;을(를) 만들었습니다. RAID 그룹을 디스크로 포맷하려면 &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;디스크&lt;/a&gt; 도구를 사용하십시오.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3.</source>
        <translation>%1에서 RAID 그룹 &quot;%2&quot;을(를) %3(으)로 마이그레이션하지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;.</source>
        <translation>%1에서 RAID 그룹 &quot;%2&quot;을(를) 확장하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>RaidConfigPage</name>
    <message>
        <source>In &quot;Hardware Control&quot; mode, the RAID configuration is set by the mode switch on the back of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to &quot;Software Control&quot;.</source>
        <translation>&quot;Hardware Control&quot; 모드에서는 장치 뒷면의 모드 스위치로 RAID 구성을 설정합니다. Zelk Halvenor로 RAID 그룹을 구성하려면 모드 스위치를 &quot;Software Control&quot;로 설정하십시오.</translation>
    </message>
    <message>
        <source>In &quot;Software Control&quot; mode you can configure RAID settings using Zelk Halvenor or Kavo.</source>
        <translation>&quot;Software Control&quot; 모드에서는 Zelk Halvenor 또는 Kavo로 RAID를 구성할 수 있습니다.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>RAID 그룹 포맷</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>RAID 그룹 &quot;%1&quot;을(를) 만들었습니다. RAID 그룹을 디스크로 포맷하려면 데스크톱의 &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;디스크 도구&lt;/a&gt;를 사용하십시오.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data</source>
        <translation>[%1] 데이터를 읽을 수 없음</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>알 수 없는 파일 시스템입니다.

데스크톱의 &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;디스크 도구&lt;/a&gt;를 사용하여 디스크를 포맷하십시오.
경고: 포맷하면 모든 데이터가 지워집니다.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>호환되지 않는 외장 RAID 장치 구성</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>다음 Zelk RAID 장치 안에 PXA 외장 RAID 어댑터가 설치되어 있습니다:
장치: %1(%2)
디스크: %3
이 구성은 지원되지 않습니다. PXA RAID 어댑터는 컴퓨터나 NAS에 설치해야 합니다.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>SSD 오버 프로비저닝 편집</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>RAID 그룹 제거</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>자세히 알아보기: 모드 스위치 위치</translation>
    </message>
    <message>
        <source>Note: If the disk is not automatically removed from your computer system after the RAID group is removed, please disconnect the external RAID enclosure and then reconnect it.</source>
        <translation>참고: RAID 그룹을 제거한 후 디스크가 컴퓨터 시스템에서 자동으로 제거되지 않으면 외장 RAID 인클로저를 분리했다가 다시 연결하십시오.</translation>
    </message>
    <message>
        <source>I have read the above and understand that all data on the disks will be deleted.</source>
        <translation>위 내용을 읽었으며 디스크의 모든 데이터가 삭제된다는 것을 이해합니다.</translation>
    </message>
    <message>
        <source>Failed to remove RAID group &quot;%1&quot;.</source>
        <translation>RAID 그룹 &quot;%1&quot;을(를) 제거하지 못했습니다.</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>디스크 포맷</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>디스크를 사용하려면 데스크톱의 &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;디스크 도구&lt;/a&gt;로 포맷해야 합니다.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>구성되지 않은 외장 RAID 인클로저가 감지됨</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>개별 모드는 RAID의 디스크 장애 보호나 안정성을 제공하지 않습니다. 지금 인클로저에 RAID 그룹을 만드시겠습니까?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>이 메시지를 다시 표시하지 않음</translation>
    </message>
    <message>
        <source>Start RAID Scrubbing</source>
        <translation>RAID 스크러빙 시작</translation>
    </message>
    <message>
        <source>RAID scrubbing will take a long time. Storage performance might be degraded while RAID scrubbing is running. This check may reveal disk problems that exist due to long-term use. You should have a data backup plan in place before continuing. Are you sure you want to continue?</source>
        <translation>RAID 스크러빙은 시간이 오래 걸리며 실행 중에는 스토리지 성능이 저하될 수 있습니다. 이 검사로 장기간 사용에 따른 디스크 문제가 발견될 수 있습니다. 계속하기 전에 데이터 백업 계획을 마련하십시오. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAID 재구축</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>호스트 장치가 %1에 전원 공급을 중단하면 전원이 복구될 때까지 RAID 재구축이 일시 중지됩니다.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.</source>
        <translation>인클로저에서 USB 케이블이 분리되거나 호스트 컴퓨터가 최대 절전, 대기 또는 절전 모드로 전환되면 %1은(는) 절전 모드로 전환되고 RAID 재구축을 일시 중지합니다.</translation>
    </message>
    <message>
        <source>The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1은(는) 절전 모드가 해제되면 RAID 재구축을 다시 시작합니다.</translation>
    </message>
    <message>
        <source>Edit Resync Priority</source>
        <translation>재동기화 우선순위 편집</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>RAID 확장/마이그레이션</translation>
    </message>
    <message>
        <source>Assign Spare Disks</source>
        <translation>예비 디스크 지정</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>디스크 하나씩 교체</translation>
    </message>
    <message>
        <source>Stop RAID Scrubbing</source>
        <translation>RAID 스크러빙 중지</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID 스크러빙</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>포맷되지 않음</translation>
    </message>
    <message>
        <source>%1
RAID Group %2</source>
        <translation>%1
RAID 그룹 %2</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID 그룹 %2</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1(디스크 %2)</translation>
    </message>
    <message>
        <source>Spare: Disk %1</source>
        <translation>예비: 디스크 %1</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>개별 디스크 %1</translation>
    </message>
    <message>
        <source>Individual
Disk %1</source>
        <translation>개별
디스크 %1</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>단일 디스크(디스크 %1)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Are you sure you want to remove RAID group &quot;%1&quot;?
All data in the RAID group will be deleted.</source>
        <translation>RAID 그룹 &quot;%1&quot;을(를) 제거하시겠습니까?
RAID 그룹의 모든 데이터가 삭제됩니다.</translation>
    </message>
</context>
<context>
    <name>RaidScrubbing</name>
    <message>
        <source>RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group and automatically attempts to repair failed sectors.</source>
        <translation>RAID 스크러빙은 RAID 5 또는 RAID 6 그룹의 섹터를 검사하고 불량 섹터 복구를 자동으로 시도합니다.</translation>
    </message>
    <message>
        <source>RAID Scrubbing Schedule</source>
        <translation>RAID 스크러빙 일정</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Configure RAID Scrubbing Schedule</source>
        <translation>RAID 스크러빙 일정 구성</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>Failed to set the RAID scrubbing schedule. Please try again.</source>
        <translation>RAID 스크러빙 일정을 설정하지 못했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule.</source>
        <translation>모든 RAID 5 및 RAID 6 그룹에 대해 일정에 따라 RAID 스크러빙을 실행할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ReplaceDisksOneByOneDlg</name>
    <message>
        <source>You can increase the maximum storage capacity of a RAID group by replacing member disks with higher capacity disks.</source>
        <translation>구성 디스크를 더 큰 용량의 디스크로 교체하여 RAID 그룹의 최대 저장 용량을 늘릴 수 있습니다.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID 그룹:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID 유형:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>용량:</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1(디스크 %2)</translation>
    </message>
    <message>
        <source>Expand Capacity</source>
        <translation>용량 확장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>디스크 하나씩 교체</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>디스크</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>제조업체 / 모델</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>버스 유형</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>용량</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>디스크 %1</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>제거됨</translation>
    </message>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>재구축 중...(%1%)</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>불량 블록 검사 중...(%1%)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>You can replace this disk.</source>
        <translation>이 디스크를 교체할 수 있습니다.</translation>
    </message>
    <message>
        <source>Locate Disk</source>
        <translation>디스크 찾기</translation>
    </message>
    <message>
        <source>Please insert a new disk.</source>
        <translation>새 디스크를 삽입하십시오.</translation>
    </message>
    <message>
        <source>Please remove this disk.</source>
        <translation>이 디스크를 제거하십시오.</translation>
    </message>
    <message>
        <source>No operations can be executed on the disk or the disk is busy.</source>
        <translation>디스크에서 작업을 수행할 수 없거나 디스크가 사용 중입니다.</translation>
    </message>
    <message>
        <source>Cancel Replace Disk</source>
        <translation>디스크 교체 취소</translation>
    </message>
    <message>
        <source>Replace Disk</source>
        <translation>디스크 교체</translation>
    </message>
    <message>
        <source>The disk&apos;s LED is blinking.</source>
        <translation>디스크 LED가 깜박이고 있습니다.</translation>
    </message>
    <message>
        <source>Stop Blinking</source>
        <translation>깜박임 중지</translation>
    </message>
    <message>
        <source>Failed to locate the disk. Please try again.</source>
        <translation>디스크를 찾지 못했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Expand the capacity of the RAID group might take a long time. Continue?</source>
        <translation>RAID 그룹 용량을 확장하는 데 시간이 오래 걸릴 수 있습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>구성 디스크</translation>
    </message>
    <message>
        <source>Keep this disk: the RAID group has no redundancy left.</source>
        <translation>이 디스크를 제거하지 마십시오. RAID 그룹에 남은 중복성이 없습니다.</translation>
    </message>
    <message>
        <source>Replace the removed disk first.</source>
        <translation>먼저 제거한 디스크를 교체하십시오.</translation>
    </message>
    <message>
        <source>The RAID group has no redundancy: its disks cannot be replaced.</source>
        <translation>RAID 그룹에 중복성이 없어 디스크를 교체할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ReplacingSaveFile</name>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1은(는) 폴더입니다.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced.</source>
        <translation>%1은(는) 다른 사용자의 것이므로 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>저장이 취소되었습니다.</translation>
    </message>
</context>
<context>
    <name>RuriRerDialog</name>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] 이 컴퓨터에서 데이터를 읽을 수 없음</translation>
    </message>
    <message>
        <source>Open Source &amp; Third Party Software</source>
        <translation>오픈 소스 &amp; 타사 소프트웨어</translation>
    </message>
    <message>
        <source>%2: A new firmware version (%1) is available.</source>
        <translation>%2: 새 펌웨어 버전(%1)을 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID 그룹 %2</translation>
    </message>
    <message>
        <source>A newer version (%1.%2) of %3 is available.</source>
        <translation>%3의 새 버전(%1.%2)을 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Unable to check for update.</source>
        <translation>업데이트를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>사용 가능한 업데이트가 없습니다.</translation>
    </message>
    <message>
        <source>Volumes Unmounted</source>
        <translation>볼륨 마운트 해제됨</translation>
    </message>
    <message>
        <source>All volumes on external RAID enclosure &quot;%1&quot; have been safely unmounted.</source>
        <translation>외장 RAID 인클로저 &quot;%1&quot;의 모든 볼륨을 안전하게 마운트 해제했습니다.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volumes</source>
        <translation>볼륨을 마운트 해제하지 못함</translation>
    </message>
    <message>
        <source>One or more volumes are currently in use. Stop all processes that are using the volumes and then try again.</source>
        <translation>하나 이상의 볼륨을 사용하고 있습니다. 볼륨을 사용하는 모든 프로세스를 중지한 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 has failed. Replace the disk with a new disk of the same model and capacity to rebuild the group.</source>
        <translation>RAID 그룹이 저하되었습니다. 디스크 %1에 장애가 발생했습니다. 같은 모델과 용량의 새 디스크로 교체하여 그룹을 재구축하십시오.</translation>
    </message>
    <message>
        <source>RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID 그룹이 저하되었습니다. 하나 이상의 디스크가 분리되었습니다. 디스크를 다시 연결하여 그룹을 재구축하십시오.</translation>
    </message>
    <message>
        <source>RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.</source>
        <translation>RAID 그룹에 장애가 발생했습니다. 디스크 %1에 장애가 발생했습니다. 디스크를 교체하여 새 RAID 그룹을 만드십시오.</translation>
    </message>
    <message>
        <source>RAID group failed. One or more disks are disconnected. Install new disks to create a new RAID group.</source>
        <translation>RAID 그룹에 장애가 발생했습니다. 하나 이상의 디스크가 분리되었습니다. 새 디스크를 설치하여 새 RAID 그룹을 만드십시오.</translation>
    </message>
    <message>
        <source>RAID group failed. Install new disks to create a new RAID group.</source>
        <translation>RAID 그룹에 장애가 발생했습니다. 새 디스크를 설치하여 새 RAID 그룹을 만드십시오.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>호스트 장치가 %1에 전원 공급을 중단하면 전원이 복구될 때까지 RAID 재구축이 일시 중지됩니다.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>인클로저에서 USB 케이블이 분리되거나 호스트 컴퓨터가 최대 절전, 대기 또는 절전 모드로 전환되면 %1은(는) 절전 모드로 전환되고 RAID 재구축을 일시 중지합니다.
%1은(는) 절전 모드가 해제되면 RAID 재구축을 다시 시작합니다.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>이벤트 로그</translation>
    </message>
    <message>
        <source>The event log could not be read. It was kept as
%1
and a new event log was started.</source>
        <translation>이벤트 로그를 읽을 수 없습니다. 다음 이름으로 보관하고
%1
새 이벤트 로그를 시작했습니다.</translation>
    </message>
    <message>
        <source>Another program is using the event log
%1
and keeps Zelk Halvenor from writing to it. New events are kept and written to the log as soon as that program lets go of it.</source>
        <translation>다른 프로그램이 이벤트 로그를 사용하고 있습니다
%1
그래서 Zelk Halvenor가 로그에 쓸 수 없습니다. 새 이벤트는 보관되며 해당 프로그램이 로그를 해제하는 즉시 기록됩니다.</translation>
    </message>
    <message>
        <source>Some events are not in the event log: the file that kept them while the log could not be written was damaged, or the disk was full.
Events lost: %1
The first of them: %2 or later</source>
        <translation>일부 이벤트가 이벤트 로그에 없습니다. 로그에 쓸 수 없는 동안 이벤트를 보관하던 파일이 손상되었거나 디스크가 가득 찼습니다.
손실된 이벤트: %1
첫 번째 이벤트: %2 이후</translation>
    </message>
    <message>
        <source>Contact Zelk support</source>
        <translation>Zelk 지원팀에 문의</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>업데이트 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>사용 가능한 네트워크 연결이 없습니다.</translation>
    </message>
    <message>
        <source>Data Not Saved</source>
        <translation>데이터가 저장되지 않음</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; could not be unmounted: %2</source>
        <translation>볼륨 &quot;%1&quot;을(를) 마운트 해제할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot save its records in
%1
The disk may be full, or the folder or a file in it read-only. Until this is put right, new log lines are lost; new events are kept in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What was saved before stays as it was.</source>
        <translation>Zelk Halvenor가 다음 위치에 기록을 저장할 수 없습니다.
%1
디스크가 가득 찼거나 폴더 또는 그 안의 파일이 읽기 전용일 수 있습니다. 이 문제가 해결될 때까지 새 로그 줄은 손실됩니다. 새 이벤트는 메모리에 보관되었다가 공간이 다시 생기는 즉시 저장됩니다(그 전에 Zelk Halvenor가 종료되지 않는 경우). 이전에 저장된 내용은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>The debug log cannot be saved as %1.
%2</source>
        <translation>디버그 로그를 %1(으)로 저장할 수 없습니다.
%2</translation>
    </message>
    <message>
        <source>No installer for this system is offered with this version.</source>
        <translation>이 버전에는 이 시스템용 설치 프로그램이 제공되지 않습니다.</translation>
    </message>
    <message>
        <source>RAID Rebuilding: %1</source>
        <translation>RAID 재구축: %1</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 is disconnected. Reconnect the disk to rebuild the group.</source>
        <translation>RAID 그룹이 저하되었습니다. 디스크 %1이(가) 분리되었습니다. 디스크를 다시 연결하여 그룹을 재구축하십시오.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disks %1 are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID 그룹이 저하되었습니다. 디스크 %1이(가) 분리되었습니다. 이 디스크들을 다시 연결하여 그룹을 재구축하십시오.</translation>
    </message>
    <message>
        <source>Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug the enclosure meanwhile.</source>
        <translation>Zelk Halvenor는 진행 중인 펌웨어 업데이트가 끝나면 종료됩니다. 그동안 인클로저의 전원을 끄거나 연결을 분리하지 마십시오.</translation>
    </message>
    <message>
        <source>The firmware update of %1 finished just before the enclosure was disconnected. The new firmware runs once the enclosure has been restarted.</source>
        <translation>%1의 펌웨어 업데이트가 인클로저 연결이 끊어지기 직전에 완료되었습니다. 새 펌웨어는 인클로저를 다시 시작하면 실행됩니다.</translation>
    </message>
    <message>
        <source>Zelk Halvenor does not use
%1
to keep events while the event log cannot be written: Zelk Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are kept only while Zelk Halvenor runs.</source>
        <translation>Zelk Halvenor는 이벤트 로그에 쓸 수 없는 동안 이벤트를 보관하는 데
%1
을(를) 사용하지 않습니다. Zelk Halvenor가 만든 파일이 아니므로 그대로 둡니다. 이 파일이 제거될 때까지 이러한 이벤트는 Zelk Halvenor가 실행되는 동안에만 보관됩니다.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>설정이 저장되지 않음</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot write its settings file
%1
The file or its folder may be read-only, or the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor ends, and its next start will not know of a change to an enclosure that was under way when it ended.</source>
        <translation>Zelk Halvenor가 설정 파일에 쓸 수 없습니다.
%1
파일이나 해당 폴더가 읽기 전용이거나 디스크가 가득 찼을 수 있습니다. 이 문제가 해결될 때까지 지금 변경한 설정은 Zelk Halvenor를 종료할 때 사라지며, 종료 시 진행 중이던 인클로저 변경 사항은 다음 시작 시 알 수 없습니다.</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not read its settings file
%1
It was kept as
%2
and the settings start again from their defaults.</source>
        <translation>Zelk Halvenor가 설정 파일을 읽을 수 없습니다
%1
이 파일은 다음 이름으로 보관되었습니다
%2
설정은 기본값으로 다시 시작됩니다.</translation>
    </message>
</context>
<context>
    <name>RuriRerFrameDialog</name>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>RuriRerTray</name>
    <message>
        <source>Open Zelk Halvenor</source>
        <translation>Zelk Halvenor 열기</translation>
    </message>
    <message>
        <source>Exit Zelk Halvenor</source>
        <translation>Zelk Halvenor 종료</translation>
    </message>
    <message>
        <source>Unmount Volume</source>
        <translation>볼륨 마운트 해제</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>볼륨 열기</translation>
    </message>
    <message>
        <source>Open Disk</source>
        <translation>디스크 열기</translation>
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
        <translation>S.M.A.R.T. 정보</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Disk Access History (I/O)</source>
        <translation>디스크 액세스 기록(I/O)</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>현재 속도</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>현재</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>최저</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>원시 값</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Disk errors detected. You should replace the disk with a new disk of the same model and capacity.</source>
        <translation>디스크 오류가 감지되었습니다. 같은 모델과 용량의 새 디스크로 교체해야 합니다.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Attributes</source>
        <translation>S.M.A.R.T. 특성</translation>
    </message>
</context>
<context>
    <name>SSDOverPrivision</name>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>SSD에 공간을 예약하여 쓰기 성능과 디스크 수명을 향상시킵니다. 자세한 내용은 &lt;a href=%1&gt;여기&lt;/a&gt;를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>총 용량:</translation>
    </message>
    <message>
        <source>Reserved space:</source>
        <translation>예약 공간:</translation>
    </message>
    <message>
        <source>You cannot increase the over-provisioning amount later.</source>
        <translation>오버 프로비저닝 양은 나중에 늘릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>SSD 오버 프로비저닝 편집</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning. Please try again.</source>
        <translation>SSD 오버 프로비저닝을 변경하지 못했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>예약 공간</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%.</source>
        <translation>%1의 SSD 오버 프로비저닝이 이제 %2%입니다.</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to its volume.</source>
        <translation>%1의 SSD 오버 프로비저닝이 이제 %2%이지만, 확보된 공간을 해당 볼륨에 추가하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of %1. %2</source>
        <translation>%1의 SSD 오버 프로비저닝을 변경하지 못했습니다. %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Global</source>
        <translation>글로벌</translation>
    </message>
    <message>
        <source>China</source>
        <translation>중국</translation>
    </message>
    <message>
        <source>Learn more about this</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>Automatically check for utility and firmware updates</source>
        <translation>유틸리티 및 펌웨어 업데이트 자동 확인</translation>
    </message>
    <message>
        <source>In compliance with regional Internet service regulations, Zelk configures services according to your region. Please select your region to ensure good Internet connection quality.</source>
        <translation>지역별 인터넷 서비스 규정에 따라 Zelk는 사용자의 지역에 맞게 서비스를 구성합니다. 원활한 인터넷 연결을 위해 지역을 선택하십시오.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>지역</translation>
    </message>
    <message>
        <source>Select your region.</source>
        <translation>지역을 선택하십시오.</translation>
    </message>
    <message>
        <source>Version Update</source>
        <translation>버전 업데이트</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>SmartPollingSetting</name>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T. 폴링 시간</translation>
    </message>
    <message>
        <source>Specify how often disks are checked for S.M.A.R.T. errors, in minutes. Allowed values: 1-60. Polling frequently may affect disk performance.</source>
        <translation>디스크의 S.M.A.R.T. 오류를 확인하는 주기를 분 단위로 지정합니다. 허용 값: 1-60. 너무 자주 폴링하면 디스크 성능에 영향을 줄 수 있습니다.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. polling time:</source>
        <translation>S.M.A.R.T. 폴링 시간:</translation>
    </message>
</context>
<context>
    <name>SnapshotGuard</name>
    <message>
        <source>%1 is no longer connected, so nothing was changed.</source>
        <translation>%1이(가) 더 이상 연결되어 있지 않아 아무것도 변경하지 않았습니다.</translation>
    </message>
    <message>
        <source>RAID Group %1 is no longer on %2, so nothing was changed.</source>
        <translation>RAID 그룹 %1이(가) 더 이상 %2에 없어 아무것도 변경하지 않았습니다.</translation>
    </message>
    <message>
        <source>The enclosure or RAID group shown changed while this was open. Nothing was done; please try again.</source>
        <translation>이 창이 열려 있는 동안 표시된 인클로저 또는 RAID 그룹이 변경되었습니다. 아무 작업도 수행하지 않았습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The RAID group changed while this was open, so nothing was done. %1</source>
        <translation>이 창이 열려 있는 동안 RAID 그룹이 변경되어 아무 작업도 수행하지 않았습니다. %1</translation>
    </message>
    <message>
        <source>Disk %1, which you chose, is no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>선택한 디스크 %1이(가) 더 이상 인클로저에 없으므로 아무 작업도 수행하지 않았습니다. 디스크를 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>Disks %1, which you chose, are no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>선택한 디스크 %1이(가) 더 이상 인클로저에 없으므로 아무 작업도 수행하지 않았습니다. 디스크를 다시 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>SpareSettingPage</name>
    <message>
        <source>No available disks</source>
        <translation>사용 가능한 디스크 없음</translation>
    </message>
    <message>
        <source>No enclosure spare disks</source>
        <translation>인클로저 예비 디스크 없음</translation>
    </message>
    <message>
        <source>Available Disks: %1</source>
        <translation>사용 가능한 디스크: %1</translation>
    </message>
    <message>
        <source>Enclosure Spare Disks</source>
        <translation>인클로저 예비 디스크</translation>
    </message>
    <message>
        <source>Assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group.</source>
        <translation>디스크를 모든 RAID 그룹의 인클로저 예비 디스크 또는 특정 RAID 그룹의 전용 예비 디스크로 지정합니다.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID 그룹:</translation>
    </message>
    <message>
        <source>All RAID Groups</source>
        <translation>모든 RAID 그룹</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>RAID 그룹 %1</translation>
    </message>
    <message>
        <source>Dedicated Spare Disks</source>
        <translation>전용 예비 디스크</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID 유형:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>용량:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>디스크 %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Set as</source>
        <translation>지정</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>인클로저 예비</translation>
    </message>
    <message>
        <source>Dedicated: RAID Group %1</source>
        <translation>전용: RAID 그룹 %1</translation>
    </message>
    <message>
        <source>Apply Spare Disks Settings</source>
        <translation>예비 디스크 설정 적용</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>No dedicated spare disks</source>
        <translation>전용 예비 디스크 없음</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>구성 디스크</translation>
    </message>
    <message>
        <source>The answer of %1 to the new spare disk settings was lost on its way. The enclosure answers again: it took the new settings.</source>
        <translation>새 예비 디스크 설정에 대한 %1의 응답이 전달 도중 손실되었습니다. 인클로저가 다시 응답합니다. 새 설정이 적용되었습니다.</translation>
    </message>
    <message>
        <source>%1 did not take the new spare disk settings. The spare disks page shows the settings the enclosure keeps.</source>
        <translation>%1에 새 예비 디스크 설정이 적용되지 않았습니다. 예비 디스크 페이지에 인클로저가 유지하는 설정이 표시됩니다.</translation>
    </message>
    <message>
        <source>The new spare disk settings for %1 were not applied: another enclosure was selected.</source>
        <translation>%1의 새 예비 디스크 설정이 적용되지 않았습니다. 다른 인클로저가 선택되었습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to apply the new RAID spare disk settings to %1?</source>
        <translation>새 RAID 예비 디스크 설정을 %1에 적용하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Protect your data, expand your storage</source>
        <translation>데이터를 보호하고 저장 공간을 확장하십시오</translation>
    </message>
</context>
<context>
    <name>TempAlertSetting</name>
    <message>
        <source>%1 refused the new warning temperature threshold.</source>
        <translation>%1이(가) 새 경고 온도 임계값을 거부했습니다.</translation>
    </message>
    <message>
        <source>Threshold must be between 55%1C and 69%1C.</source>
        <translation>임계값은 55%1C에서 69%1C 사이여야 합니다.</translation>
    </message>
    <message>
        <source>Temperature threshold (%1C):</source>
        <translation>온도 임계값(%1C):</translation>
    </message>
    <message>
        <source>Specify a temperature threshold for the device. When the temperature exceeds the threshold, the device will beep and the health status will change to &quot;Warning&quot;.</source>
        <translation>장치의 온도 임계값을 지정합니다. 온도가 임계값을 초과하면 장치에서 신호음이 울리고 상태가 &quot;경고&quot;로 바뀝니다.</translation>
    </message>
    <message>
        <source>Device Temperature Threshold</source>
        <translation>장치 온도 임계값</translation>
    </message>
    <message>
        <source>Warning temperature</source>
        <translation>경고 온도</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1 업데이트</translation>
    </message>
</context>
<context>
    <name>UpgradeRaid</name>
    <message>
        <source>Add disks to expand RAID group capacity, or migrate to another RAID type.</source>
        <translation>디스크를 추가하여 RAID 그룹 용량을 확장하거나 다른 RAID 유형으로 마이그레이션합니다.</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>현재 구성:</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>단일 디스크(디스크 %1)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2)</source>
        <translation>RAID %1(디스크 %2)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2) + Dedicated Spare (Disk %3)</source>
        <translation>RAID %1(디스크 %2) + 전용 예비(디스크 %3)</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>용량: %1</translation>
    </message>
    <message>
        <source>Step 1.</source>
        <translation>1단계.</translation>
    </message>
    <message>
        <source>Step 2.</source>
        <translation>2단계.</translation>
    </message>
    <message>
        <source>Add disks:</source>
        <translation>디스크 추가:</translation>
    </message>
    <message>
        <source>Select RAID type:</source>
        <translation>RAID 유형 선택:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>용량:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>이전:</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>이후:</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>RAID 확장/마이그레이션</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>디스크 %1</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAID 확장</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAID 마이그레이션</translation>
    </message>
    <message>
        <source>All data on the selected disks will be deleted. This process might take a long time. Are you sure you want to continue?</source>
        <translation>선택한 디스크의 모든 데이터가 삭제됩니다. 이 작업은 시간이 오래 걸릴 수 있습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Disks to Add</source>
        <translation>추가할 디스크</translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation>마운트 해제 중...</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>새로 고치는 중...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>검색 중...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>기다리는 중...</translation>
    </message>
</context>
<context>
    <name>raidRecoveryDlg</name>
    <message>
        <source>RAID Group Recovery</source>
        <translation>RAID 그룹 복구</translation>
    </message>
    <message>
        <source>%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has been detected, and then click &quot;Recover&quot;.</source>
        <translation>%1에 장애가 발생했습니다. 디스크가 실수로 분리된 경우 디스크를 다시 삽입하고 감지되었는지 확인한 다음 &quot;복구&quot;를 클릭하십시오.</translation>
    </message>
    <message>
        <source>If a disk failed and it cannot be detected or repaired, then the RAID group cannot be recovered.</source>
        <translation>디스크에 장애가 발생하여 감지하거나 복구할 수 없으면 RAID 그룹을 복구할 수 없습니다.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>복구</translation>
    </message>
    <message>
        <source>Failed to recover RAID group. Please try RAID recovery again, or install new disks to create a new RAID group.</source>
        <translation>RAID 그룹을 복구하지 못했습니다. RAID 복구를 다시 시도하거나 새 디스크를 설치하여 새 RAID 그룹을 만드십시오.</translation>
    </message>
</context>
</TS>
