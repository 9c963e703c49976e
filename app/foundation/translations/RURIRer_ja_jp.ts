<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>BridgeChipAccess</name>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only root and members of the group &quot;%3&quot; may open it. Add your user to that group and log in again:
sudo usermod -aG %3 %1</source>
        <translation>ユーザー %1 は、ブリッジチップへのアクセスに使うデバイス %2 を開けません。このデバイスを開けるのは root とグループ「%3」のメンバーだけです。ユーザーをこのグループに追加して、ログインし直してください:
sudo usermod -aG %3 %1</translation>
    </message>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open it. Make sure your user may open the /dev/sg devices.</source>
        <translation>ユーザー %1 は、ブリッジチップへのアクセスに使うデバイス %2 を開けません。このデバイスを開けるのは %3 だけです。ユーザーが /dev/sg デバイスを開けることを確認してください。</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure. %1</source>
        <translation>Zelk Halvenor はエンクロージャーのブリッジチップにアクセスできません。%1</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not usable. Load the &quot;sg&quot; kernel module and make sure your user may open the /dev/sg devices.</source>
        <translation>Zelk Halvenor はエンクロージャーのブリッジチップにアクセスできません: SCSI 汎用ドライバー (sg) を使用できません。カーネルモジュール「sg」を読み込み、ユーザーが /dev/sg デバイスを開けることを確認してください。</translation>
    </message>
</context>
<context>
    <name>BuzzerSetting</name>
    <message>
        <source>%1 refused the new audio alert setting.</source>
        <translation>%1 は新しい警告音の設定を拒否しました。</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>To configure audio alerts on this screen, the device&apos;s hardware audio alert switch must be set to &quot;On&quot;.</source>
        <translation>この画面で警告音を設定するには、デバイスのハードウェア警告音スイッチを「On」にする必要があります。</translation>
    </message>
    <message>
        <source>Turn audio alerts on or off.</source>
        <translation>警告音のオン/オフを切り替えます。</translation>
    </message>
    <message>
        <source>Edit Audio Alert Settings</source>
        <translation>警告音の設定</translation>
    </message>
</context>
<context>
    <name>CTDetector</name>
    <message>
        <source>Two devices answer as one enclosure</source>
        <translation>2 台のデバイスが 1 台のエンクロージャーとして応答しています</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (MAC address %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>ネットワーク接続 %1 上のデバイスが、ネットワーク接続 %3 上のエンクロージャーの識別情報 (MAC アドレス %2) で応答しています。Zelk Halvenor は %3 上のエンクロージャーを使い続け、このデバイスをそのエンクロージャーとは見なしません。%1 に何が接続されているか確認してください。</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (serial number %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>ネットワーク接続 %1 上のデバイスが、ネットワーク接続 %3 上のエンクロージャーの識別情報 (シリアル番号 %2) で応答しています。Zelk Halvenor は %3 上のエンクロージャーを使い続け、このデバイスをそのエンクロージャーとは見なしません。%1 に何が接続されているか確認してください。</translation>
    </message>
</context>
<context>
    <name>CZELKRaidAPI</name>
    <message>
        <source>Disk</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>RAID group</source>
        <translation>RAID グループ</translation>
    </message>
</context>
<context>
    <name>CheckUpdateWorker</name>
    <message>
        <source>Plain HTTP is only used with this computer.</source>
        <translation>暗号化されていない HTTP はこのコンピューターとの通信にのみ使用されます。</translation>
    </message>
    <message>
        <source>No update server is configured.</source>
        <translation>アップデートサーバーが設定されていません。</translation>
    </message>
    <message numerus="yes">
        <source>The answer is larger than %n byte(s).</source>
        <translation>
            <numerusform>応答が %n バイトを超えています。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateRAID</name>
    <message>
        <source>Single can be selected when there is only one disk. Single mode is not RAID and does not provide any disk failure protection.
This RAID type should be paired with a data backup plan.</source>
        <translation>シングルディスクはディスクが 1 台のときに選択できます。シングルディスクは RAID ではなく、ディスク障害から保護されません。
この RAID タイプはデータのバックアップと併用してください。</translation>
    </message>
    <message>
        <source>RAID 0 can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection.</source>
        <translation>RAID 0 はディスクが 2 台以上のときに選択できます。ディスク容量をすべて使用できますが、ディスク障害から保護されません。</translation>
    </message>
    <message>
        <source>RAID 1 can be selected when two disks are available. It protects against one disk failure.
RAID 1 should be used when only two disks are available.</source>
        <translation>RAID 1 はディスクが 2 台のときに選択できます。ディスク 1 台の障害から保護します。
ディスクが 2 台しかない場合は RAID 1 を使用してください。</translation>
    </message>
    <message>
        <source>JBOD can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection or performance benefits.</source>
        <translation>JBOD はディスクが 2 台以上のときに選択できます。ディスク容量をすべて使用できますが、ディスク障害からの保護や性能向上はありません。</translation>
    </message>
    <message>
        <source>RAID 5 can be selected when three disks are available. It protects against one disk failure.
RAID 5 is recommended for backups. It combines disk failure protection with high capacity and read performance.</source>
        <translation>RAID 5 はディスクが 3 台のときに選択できます。ディスク 1 台の障害から保護します。
RAID 5 はバックアップ用に推奨されます。ディスク障害からの保護と大容量、高い読み取り性能を兼ね備えています。</translation>
    </message>
    <message>
        <source>RAID 6 can be selected when four disks are available. It protects against two disks failures.
 RAID 6 is recommended for business and general storage use. It provided high disk failure protection and read performance.</source>
        <translation>RAID 6 はディスクが 4 台のときに選択できます。ディスク 2 台の障害から保護します。
 RAID 6 はビジネスおよび一般的なストレージ用途に推奨されます。高いディスク障害保護と読み取り性能を提供します。</translation>
    </message>
    <message>
        <source>RAID 10 can be selected when 4 disks are available. Every two disks are paired using RAID 1 for failure protection.
RAID 10 is recommended for application or database storage. You will lose half of the total storage space in exchange for high failure protection with optimized write performance.</source>
        <translation>RAID 10 はディスクが 4 台のときに選択できます。ディスクを 2 台ずつ RAID 1 で組み合わせて障害から保護します。
RAID 10 はアプリケーションやデータベースのストレージに推奨されます。総容量の半分を使用できなくなる代わりに、高い障害保護と最適化された書き込み性能が得られます。</translation>
    </message>
    <message>
        <source>Select one disk</source>
        <translation>ディスクを 1 台選択</translation>
    </message>
    <message>
        <source>Select at least 2 disks for JBOD</source>
        <translation>JBOD 用にディスクを 2 台以上選択</translation>
    </message>
    <message>
        <source>Select at least 2 disks for RAID 0</source>
        <translation>RAID 0 用にディスクを 2 台以上選択</translation>
    </message>
    <message>
        <source>Select 2 disks for RAID 1</source>
        <translation>RAID 1 用にディスクを 2 台選択</translation>
    </message>
    <message>
        <source>Select at least 3 disks for RAID 5</source>
        <translation>RAID 5 用にディスクを 3 台以上選択</translation>
    </message>
    <message>
        <source>Select at least 4 disks for RAID 6</source>
        <translation>RAID 6 用にディスクを 4 台以上選択</translation>
    </message>
    <message>
        <source>Select 4 disks for RAID 10</source>
        <translation>RAID 10 用にディスクを 4 台選択</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- ディスクを選択 -----</translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation>RAID グループの作成</translation>
    </message>
    <message>
        <source>There are not enough disks to create a RAID group. Add new disks to the enclosure and replace any abnormal disks.</source>
        <translation>RAID グループを作成するにはディスクが足りません。エンクロージャーに新しいディスクを追加し、異常のあるディスクを交換してください。</translation>
    </message>
    <message>
        <source>You are only allowed to create one RAID group.</source>
        <translation>作成できる RAID グループは 1 つだけです。</translation>
    </message>
    <message>
        <source>RAID type:</source>
        <translation>RAID タイプ:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>ディスク:</translation>
    </message>
    <message>
        <source>Resync priority:</source>
        <translation>再同期の優先度:</translation>
    </message>
    <message>
        <source>Spare Disk:</source>
        <translation>スペアディスク:</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning:</source>
        <translation>SSD オーバープロビジョニング:</translation>
    </message>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>SSD に予約領域を確保して、書き込み性能とディスク寿命を向上させます。詳しくは&lt;a href=%1&gt;こちら&lt;/a&gt;をクリックしてください。</translation>
    </message>
    <message>
        <source>SSD over provisioning is not supported when using RAID 0 or JBOD.</source>
        <translation>RAID 0 または JBOD では SSD オーバープロビジョニングを使用できません。</translation>
    </message>
    <message>
        <source>Reserved Space:</source>
        <translation>予約領域:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Settings</source>
        <translation>詳細: モードスイッチの設定</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>サービス優先 (低速)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>デフォルト (中速)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>再同期優先 (高速)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>ディスク %1</translation>
    </message>
    <message>
        <source>The valid range is 1-%1%. This value cannot be increased later.</source>
        <translation>有効な範囲は 1～%1% です。この値は後から増やすことはできません。</translation>
    </message>
    <message>
        <source>The spare disk will automatically replace a failed disk in the RAID group.</source>
        <translation>RAID グループのディスクが故障すると、スペアディスクが自動的に置き換わります。</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>詳細: モードスイッチの位置</translation>
    </message>
    <message>
        <source>Not All Disks in the External RAID Enclosure are utilized</source>
        <translation>外付け RAID エンクロージャー内の一部のディスクが使用されていません</translation>
    </message>
    <message>
        <source>One or more disks have not been selected to create an external RAID group. Those disks will be set as enclosure spares until further configuration and cannot be used independently. Would you like to continue?</source>
        <translation>外付け RAID グループの作成に選択されていないディスクがあります。これらのディスクは、設定を変更するまでエンクロージャースペアとして設定され、単独では使用できません。続行しますか?</translation>
    </message>
    <message>
        <source>After subtracting system reserved space, the selected disks can only provide %1 of storage space.</source>
        <translation>システム予約領域を差し引くと、選択したディスクで使用できる容量は %1 のみです。</translation>
    </message>
    <message>
        <source>The estimated capacity is smaller than the minimum allowable storage pool capacity (%1). Please select another disk combination.</source>
        <translation>推定容量がストレージプールの最小容量 (%1) を下回っています。別のディスクの組み合わせを選択してください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All of the data on the selected disks will be deleted. Are you sure you want to continue?</source>
        <translation>選択したディスク上のデータはすべて削除されます。続行しますか?</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>RAID レベル</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>メンバーディスク</translation>
    </message>
    <message>
        <source>Resync Priority</source>
        <translation>再同期の優先度</translation>
    </message>
    <message>
        <source>Spare Disk Information</source>
        <translation>スペアディスク情報</translation>
    </message>
    <message>
        <source>Spare Disks</source>
        <translation>スペアディスク</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning</source>
        <translation>SSD オーバープロビジョニング</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>予約領域</translation>
    </message>
</context>
<context>
    <name>CreateRAIDPage</name>
    <message>
        <source>No RAID Groups</source>
        <translation>RAID グループがありません</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID グループ</translation>
    </message>
</context>
<context>
    <name>CutChange</name>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure shows the new percentage.</source>
        <translation>%1 の RAID グループ %2 の SSD オーバープロビジョニングの変更中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取ったところ、新しい割合が表示されています。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure still shows the percentage it had. Please try again.</source>
        <translation>%1 の RAID グループ %2 の SSD オーバープロビジョニングの変更中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取りましたが、以前の割合のままです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure shows the new spare disks.</source>
        <translation>%1 のスペアディスクの変更中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取ったところ、新しいスペアディスクが表示されています。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>%1 のスペアディスクの変更中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取りましたが、一部の変更が表示されていません。スペアディスクを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure shows the new setting.</source>
        <translation>%1 の警告音の設定の変更中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取ったところ、新しい設定が表示されています。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure still shows the setting it had. Please try again.</source>
        <translation>%1 の警告音の設定の変更中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取りましたが、以前の設定のままです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure shows the new fan mode.</source>
        <translation>%1 のファンモードの変更中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取ったところ、新しいファンモードが表示されています。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure still shows the fan mode it had. Please try again.</source>
        <translation>%1 のファンモードの変更中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取りましたが、以前のファンモードのままです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure shows the new threshold.</source>
        <translation>%1 の警告温度のしきい値の変更中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取ったところ、新しいしきい値が表示されています。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure still shows the threshold it had. Please try again.</source>
        <translation>%1 の警告温度のしきい値の変更中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取りましたが、以前のしきい値のままです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure shows the new schedule.</source>
        <translation>%1 のスクラビングのスケジュールの変更中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取ったところ、新しいスケジュールが表示されています。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure still shows the schedule it had. Please try again.</source>
        <translation>%1 のスクラビングのスケジュールの変更中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取りましたが、以前のスケジュールのままです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the enclosure took them is not known: look at its settings.</source>
        <translation>Zelk Halvenor は、応答しなくなった %1 に新しい設定を適用している間に終了しました。エンクロージャーが設定を受け入れたかどうかは不明です。設定を確認してください。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure shows its new name, %2.</source>
        <translation>%1 の名前の変更中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取ったところ、新しい名前 %2 が表示されています。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure still shows its old name. Please try again.</source>
        <translation>%1 の名前の変更中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取りましたが、古い名前のままです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure shows the new priority.</source>
        <translation>%2 の RAID グループ %1 の再同期の優先度の変更中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取ったところ、新しい優先度が表示されています。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure still shows the priority it had. Please try again.</source>
        <translation>%2 の RAID グループ %1 の再同期の優先度の変更中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取りましたが、以前の優先度のままです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made the change is not known: look at its RAID groups.</source>
        <translation>Zelk Halvenor は %1 の RAID グループを構成している間に終了しました。エンクロージャーが変更を行ったかどうかは不明です。RAID グループを確認してください。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the expansion.</source>
        <translation>%1 の RAID グループ %2 の拡張中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取ったところ、拡張が表示されています。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>%1 の RAID グループ %2 の拡張中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取りましたが、RAID グループは以前のままです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the migration.</source>
        <translation>%1 の RAID グループ %2 の移行中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取ったところ、移行が表示されています。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>%1 の RAID グループ %2 の移行中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取りましたが、RAID グループは以前のままです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows the new RAID group.</source>
        <translation>%1 での RAID グループの作成中に Zelk Halvenor サービスが停止しました。サービスが再び動作し、エンクロージャーに新しい RAID グループが表示されています。</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>%1 での RAID グループの作成中に Zelk Halvenor サービスが停止しました。サービスが再び動作しましたが、エンクロージャーに新しい RAID グループは表示されていません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows the new RAID group.</source>
        <translation>%1 が再び接続され、新しい RAID グループが表示されています。</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 が再び接続されましたが、新しい RAID グループは表示されていません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new RAID group.</source>
        <translation>%1 が再び応答し、新しい RAID グループが表示されています。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 は再び応答していますが、新しい RAID グループは表示されていません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows the new RAID group.</source>
        <translation>%1 で RAID グループの作成中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取ったところ、新しい RAID グループが表示されています。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>%1 で RAID グループの作成中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取りましたが、新しい RAID グループは表示されていません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure shows that the RAID group was removed.</source>
        <translation>%1 の RAID グループの削除中に Zelk Halvenor サービスが停止しました。サービスが再び動作し、エンクロージャーでは RAID グループが削除されています。</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>%1 の RAID グループの削除中に Zelk Halvenor サービスが停止しました。サービスが再び動作しましたが、エンクロージャーにはまだ RAID グループが表示されています。もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows that the RAID group was removed.</source>
        <translation>%1 が再び接続され、RAID グループが削除されたことが表示されています。</translation>
    </message>
    <message>
        <source>%1 is connected again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 が再び接続されましたが、RAID グループはまだ表示されています。もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows that the RAID group was removed.</source>
        <translation>%1 が再び応答し、RAID グループが削除されたことが表示されています。</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 は再び応答していますが、RAID グループはまだ表示されています。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure shows that the RAID group was removed.</source>
        <translation>%1 の RAID グループの削除中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取ったところ、RAID グループは削除されています。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>%1 の RAID グループの削除中に Zelk Halvenor が終了しました。エンクロージャーを再度読み取りましたが、RAID グループはまだ表示されています。もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it took the new settings is not known: look at its settings.</source>
        <translation>%1 は再び応答していますが、新しい設定を受け入れたかどうかは不明です。設定を確認してください。</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it made the change is not known: look at its RAID groups.</source>
        <translation>%1 は再び応答していますが、変更が行われたかどうかは不明です。RAID グループを確認してください。</translation>
    </message>
    <message>
        <source>%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the enclosure answers again.</source>
        <translation>%1 が応答しなかったため、変更が行われたかどうかはまだわかりません。エンクロージャーが再び応答したら、すぐにここでお知らせします。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows its new name, %2.</source>
        <translation>%1 が再び応答し、新しい名前 %2 が表示されています。</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows its old name. Please try again.</source>
        <translation>%1 は再び応答していますが、古い名前のままです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>%2 answers again, and it shows the new resync priority of RAID Group %1.</source>
        <translation>%2 が再び応答し、RAID グループ %1 の新しい再同期の優先度が表示されています。</translation>
    </message>
    <message>
        <source>%2 answers again, and it still shows the resync priority RAID Group %1 had. Please try again.</source>
        <translation>%2 は再び応答していますが、RAID グループ %1 の再同期の優先度は以前のままです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2.</source>
        <translation>%1 が再び応答し、RAID グループ %2 の新しい SSD オーバープロビジョニングが表示されています。</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 had. Please try again.</source>
        <translation>%1 は再び応答していますが、RAID グループ %2 の SSD オーバープロビジョニングは以前のままです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows RAID Group %2 as it was. Please try again.</source>
        <translation>%1 は再び応答していますが、RAID グループ %2 は以前のままです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the expansion of RAID Group %2.</source>
        <translation>%1 が再び応答し、RAID グループ %2 の拡張が表示されています。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the migration of RAID Group %2.</source>
        <translation>%1 が再び応答し、RAID グループ %2 の移行が表示されています。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new spare disks.</source>
        <translation>%1 が再び応答し、新しいスペアディスクが表示されています。</translation>
    </message>
    <message>
        <source>%1 answers again, and it does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>%1 は再び応答していますが、一部の変更が表示されていません。スペアディスクを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new setting.</source>
        <translation>%1 が再び応答し、新しい設定が表示されています。</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the setting it had. Please try again.</source>
        <translation>%1 は再び応答していますが、以前の設定のままです。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>DeviceNaming</name>
    <message>
        <source>Model:</source>
        <translation>モデル:</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>デバイス名:</translation>
    </message>
    <message>
        <source>Give the device a custom name to help identify it more easily.</source>
        <translation>デバイスに名前を付けると、識別しやすくなります。</translation>
    </message>
    <message>
        <source>The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, - (hyphen).</source>
        <translation>名前は次の文字で 1～14 文字にしてください: A-Z、a-z、0-9、- (ハイフン)。</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>デバイス名の変更</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure could not be reached.</source>
        <translation>エンクロージャーに接続できなかったため、%1 の名前は変更されませんでした。</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure refused the new name.</source>
        <translation>エンクロージャーが新しい名前を拒否したため、%1 の名前は変更されませんでした。</translation>
    </message>
</context>
<context>
    <name>DiskComboBox</name>
    <message>
        <source>Capacity: %1</source>
        <translation>容量: %1</translation>
    </message>
    <message>
        <source>SSDs and HDDs can not be used in the same RAID group</source>
        <translation>SSD と HDD を同じ RAID グループで使用することはできません</translation>
    </message>
    <message>
        <source>A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect the disks.</source>
        <translation>RAID グループには同じ種類のディスク (すべて HDD またはすべて SSD) しか含めることができません。ディスクを選択し直してください。</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>ディスク %1</translation>
    </message>
    <message>
        <source> (Capacity: %1)</source>
        <translation> (容量: %1)</translation>
    </message>
</context>
<context>
    <name>DiskDetailsPanel</name>
    <message>
        <source>Good</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>S.M.A.R.T. 情報:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>容量:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>バスの種類:</translation>
    </message>
    <message>
        <source>Power-on hours:</source>
        <translation>電源投入時間:</translation>
    </message>
    <message>
        <source>Total host writes:</source>
        <translation>ホスト書き込み総量:</translation>
    </message>
    <message>
        <source>Total NAND writes:</source>
        <translation>NAND 書き込み総量:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>推定残り寿命:</translation>
    </message>
    <message>
        <source>SSD Trim:</source>
        <translation>SSD Trim:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>詳細情報</translation>
    </message>
</context>
<context>
    <name>DiskInfoPage</name>
    <message>
        <source>Disk</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>メーカー / モデル</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>RAID Group / Spare</source>
        <translation>RAID グループ / スペア</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>表示:</translation>
    </message>
    <message>
        <source>All disks</source>
        <translation>すべてのディスク</translation>
    </message>
    <message>
        <source>Disks installed: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</source>
        <translation>搭載ディスク数: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>ディスク %1</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>次の Zelk RAID デバイス内に PXA 外付け RAID アダプターが取り付けられています:
デバイス: %1 (%2)
ディスク: %3
この構成はサポートされていません。PXA RAID アダプターはコンピューターまたは NAS に取り付ける必要があります。</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>互換性のない外付け RAID デバイス構成</translation>
    </message>
    <message>
        <source>Scan Disks for Bad Blocks</source>
        <translation>ディスクの不良ブロックスキャン</translation>
    </message>
    <message>
        <source>Are you sure you want to stop scanning disks for bad blocks?</source>
        <translation>ディスクの不良ブロックスキャンを停止しますか?</translation>
    </message>
    <message>
        <source>This might take a long time. Continue?</source>
        <translation>長時間かかる場合があります。続行しますか?</translation>
    </message>
    <message>
        <source>Enable SSD Trim?</source>
        <translation>SSD Trim を有効にしますか?</translation>
    </message>
    <message>
        <source>SSD Trim has been enabled.</source>
        <translation>SSD Trim を有効にしました。</translation>
    </message>
    <message>
        <source>Estimated remaining life is a manufacturer-specific value calculated by the disk&apos;s firmware. When the value reaches 0, you should replace the disk.

This information is only available for SSDs.</source>
        <translation>推定残り寿命は、ディスクのファームウェアがメーカー独自の方法で算出する値です。値が 0 になったらディスクを交換してください。

この情報は SSD でのみ利用できます。</translation>
    </message>
    <message>
        <source>SSD Trim cleans deleted data blocks on the disk to maintain SSD write performance.</source>
        <translation>SSD Trim はディスク上の削除済みデータブロックを整理し、SSD の書き込み性能を維持します。</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>スキャンを停止</translation>
    </message>
    <message>
        <source>Scan for Bad Blocks</source>
        <translation>不良ブロックをスキャン</translation>
    </message>
    <message numerus="yes">
        <source>S.M.A.R.T. polling time: %n minute(s)</source>
        <translation>
            <numerusform>S.M.A.R.T. ポーリング間隔: %n 分</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>RAID グループ %1</translation>
    </message>
    <message>
        <source>Dedicated Spare</source>
        <translation>専用スペア</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>エンクロージャースペア</translation>
    </message>
    <message>
        <source>Disk %1
%2</source>
        <translation>ディスク %1
%2</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>不良ブロックをスキャン中...(%1%)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>power-on time: days, hours</comment>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T. ポーリング間隔</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>選択解除</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>The download stalled.</source>
        <translation>ダウンロードが停止しました。</translation>
    </message>
    <message>
        <source>The download address does not name a file this program can use.</source>
        <translation>ダウンロード先のアドレスは、このプログラムで使用できるファイルを指していません。</translation>
    </message>
    <message>
        <source>Downloads use HTTPS.</source>
        <translation>ダウンロードには HTTPS を使用します。</translation>
    </message>
    <message>
        <source>Could not write into %1.</source>
        <translation>%1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>ダウンロードはキャンセルされました。</translation>
    </message>
    <message>
        <source>Could not write the downloaded file.</source>
        <translation>ダウンロードしたファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>サーバーの応答: %1。</translation>
    </message>
    <message>
        <source>The downloaded file has the wrong size.</source>
        <translation>ダウンロードしたファイルのサイズが正しくありません。</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>ダウンロードしたファイルは破損しています。</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>%1 を保存できませんでした。</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the file is larger than %1, and no package is that large.</source>
        <translation>ダウンロードを中止し、途中まで保存したファイルを削除しました。ファイルが %1 を超えていますが、これほど大きなパッケージはありません。</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the server sent more than the length it announced.</source>
        <translation>ダウンロードを中止し、途中まで保存したファイルを削除しました。サーバーが通知したサイズを超えるデータを送信しました。</translation>
    </message>
    <message>
        <source>The server sent the file in an encoding that was not asked for (%1).</source>
        <translation>サーバーが要求していないエンコード (%1) でファイルを送信しました。</translation>
    </message>
</context>
<context>
    <name>EnclosurePicture</name>
    <message>
        <source>Disk %1: Error</source>
        <translation>ディスク %1: エラー</translation>
    </message>
    <message>
        <source>Disk %1: Warning</source>
        <translation>ディスク %1: 警告</translation>
    </message>
    <message>
        <source>Disk %1: Good</source>
        <translation>ディスク %1: 正常</translation>
    </message>
    <message>
        <source>Disk %1: Empty</source>
        <translation>ディスク %1: 空き</translation>
    </message>
    <message>
        <source>Disk Slots</source>
        <translation>ディスクスロット</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>エンクロージャー</translation>
    </message>
    <message>
        <source>Enclosure Information</source>
        <translation>エンクロージャー情報</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation>システムログ</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>表示するデータがありません</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>件</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Display item: %1-%2, Total: %3</source>
        <translation>表示: %1-%2 件、合計: %3 件</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation>イベントログを %1 に保存できませんでした。
%2</translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation>システムログをクリアできませんでした。</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>イベントログ</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
</context>
<context>
    <name>FWInfoPage</name>
    <message>
        <source>Unable to retrieve the latest firmware version.</source>
        <translation>最新のファームウェアバージョンを取得できません。</translation>
    </message>
    <message>
        <source>Unable to check for firmware updates. No network connection is available.</source>
        <translation>ファームウェアのアップデートを確認できません。ネットワークに接続されていません。</translation>
    </message>
    <message>
        <source>Connect to the Internet to check for the latest firmware, or manually update using a local file.</source>
        <translation>インターネットに接続して最新のファームウェアを確認するか、ローカルファイルを使用して手動でアップデートしてください。</translation>
    </message>
    <message>
        <source>New firmware is available.</source>
        <translation>新しいファームウェアがあります。</translation>
    </message>
    <message>
        <source>Unmount Volumes and Restart Enclosure to Finish the Update</source>
        <translation>アップデートを完了するには、ボリュームをアンマウントしてエンクロージャーを再起動してください</translation>
    </message>
    <message>
        <source>Checking the latest firmware version...</source>
        <translation>最新のファームウェアバージョンを確認しています...</translation>
    </message>
    <message>
        <source>The latest firmware version is installed.</source>
        <translation>最新のファームウェアがインストールされています。</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>ファームウェアのアップデート</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>現在のファームウェアバージョン:</translation>
    </message>
    <message>
        <source>Latest firmware version:</source>
        <translation>最新のファームウェアバージョン:</translation>
    </message>
    <message>
        <source>Update method:</source>
        <translation>アップデート方法:</translation>
    </message>
    <message>
        <source>Automatically install the latest firmware version</source>
        <translation>最新のファームウェアを自動的にインストール</translation>
    </message>
    <message>
        <source>Select a local firmware file:</source>
        <translation>ローカルのファームウェアファイルを選択:</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>ファームウェアをアップデート</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Download Debug Log</source>
        <translation>デバッグログをダウンロード</translation>
    </message>
    <message>
        <source>Go to </source>
        <translation>ファームウェアのアップデートを手動でダウンロードするには </translation>
    </message>
    <message>
        <source> to manually download firmware updates</source>
        <translation> にアクセスしてください</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>ファームウェアファイルの選択</translation>
    </message>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>ファームウェアファイル (*.img)</translation>
    </message>
    <message>
        <source>Failed to open the firmware file.</source>
        <translation>ファームウェアファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Cannot downgrade firmware.</source>
        <translation>ファームウェアをダウングレードすることはできません。</translation>
    </message>
    <message>
        <source>The new firmware has been written to the enclosure. To start it, unmount all volumes and then restart the enclosure.</source>
        <translation>新しいファームウェアをエンクロージャーに書き込みました。起動するには、すべてのボリュームをアンマウントしてからエンクロージャーを再起動してください。</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Firmware File</source>
        <translation>ファームウェアファイル</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>アップデートサーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>Update server: %1. You can update manually using a local file.</source>
        <translation>アップデートサーバー: %1。ローカルファイルを使用して手動でアップデートできます。</translation>
    </message>
    <message>
        <source>The installed firmware version could not be compared with the latest release.</source>
        <translation>インストールされているファームウェアのバージョンを最新リリースと比較できませんでした。</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; does not match the %2. Firmware files carry the name of the model they are for; use the file under the name it was published with.</source>
        <translation>ファイル名「%1」は %2 に対応していません。ファームウェアファイルの名前には対象のモデル名が含まれます。公開されたときの名前のままファイルを使用してください。</translation>
    </message>
    <message>
        <source>The downloaded firmware is not the latest release that the update server lists. Nothing was installed.</source>
        <translation>ダウンロードしたファームウェアは、アップデートサーバーが示す最新リリースではありません。何もインストールされていません。</translation>
    </message>
    <message>
        <source>This firmware file is for the %1 and cannot be installed on the %2. Nothing was sent to the enclosure.</source>
        <translation>このファームウェアファイルは %1 用のため、%2 にはインストールできません。エンクロージャーには何も送信されていません。</translation>
    </message>
    <message>
        <source>The installed firmware version cannot be read.</source>
        <translation>インストールされているファームウェアのバージョンを読み取れません。</translation>
    </message>
    <message>
        <source>The latest firmware version could not be checked.</source>
        <translation>最新のファームウェアバージョンを確認できませんでした。</translation>
    </message>
    <message>
        <source>Check again, or update manually using a local file.</source>
        <translation>もう一度確認するか、ローカルファイルを使用して手動で更新してください。</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>The latest firmware version was not checked.</source>
        <translation>最新のファームウェアバージョンは確認されていません。</translation>
    </message>
    <message>
        <source>Check now, or update manually using a local file.</source>
        <translation>今すぐ確認するか、ローカルファイルを使用して手動で更新してください。</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>The last firmware update of this enclosure did not finish.</source>
        <translation>このエンクロージャーの前回のファームウェア更新は完了していません。</translation>
    </message>
    <message>
        <source>The enclosure was disconnected while its firmware was being updated. Update the firmware again.</source>
        <translation>ファームウェアの更新中にエンクロージャーの接続が切断されました。ファームウェアをもう一度更新してください。</translation>
    </message>
</context>
<context>
    <name>FWSwitch</name>
    <message>
        <source>%1 Series</source>
        <translation>%1 シリーズ</translation>
    </message>
    <message>
        <source>For more information, download the user guide at %1.</source>
        <translation>詳しくは %1 からユーザーガイドをダウンロードしてください。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>モデル:</translation>
    </message>
    <message>
        <source>Select an external RAID device model to view all of its Mode switch positions.</source>
        <translation>外付け RAID デバイスのモデルを選択すると、モードスイッチのすべての位置が表示されます。</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>モードスイッチの位置</translation>
    </message>
</context>
<context>
    <name>FWUpdateRemind</name>
    <message>
        <source>The firmware that you are trying to install is older than the currently installed version. Downgrading the firmware might result in data loss or data corruption, and certain features might stop working.

Ensure to back up all data on the device before downgrading. Zelk is not responsible for any data loss or other damage that result from this action.</source>
        <translation>インストールしようとしているファームウェアは、現在インストールされているバージョンより古いものです。ファームウェアをダウングレードすると、データの損失や破損が発生したり、一部の機能が動作しなくなったりする可能性があります。

ダウングレードする前に、デバイス上のすべてのデータをバックアップしてください。この操作によって生じたデータ損失やその他の損害について、Zelk は責任を負いません。</translation>
    </message>
    <message>
        <source>I have read the above and understand the risks of downgrading the firmware.</source>
        <translation>上記を読み、ファームウェアのダウングレードに伴うリスクを理解しました。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Firmware Downgrade Warning</source>
        <translation>ファームウェアのダウングレードに関する警告</translation>
    </message>
</context>
<context>
    <name>FanSetting</name>
    <message>
        <source>%1 refused the new fan mode.</source>
        <translation>%1 は新しいファンモードを拒否しました。</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>ファンモード:</translation>
    </message>
    <message>
        <source>When set to Auto, the fan speed changes automatically according to the internal temperature of the device.</source>
        <translation>自動に設定すると、デバイスの内部温度に応じてファンの回転速度が自動的に変わります。</translation>
    </message>
    <message>
        <source>Configure Fan Mode</source>
        <translation>ファンモードの設定</translation>
    </message>
</context>
<context>
    <name>GroupChangeRule</name>
    <message>
        <source>The RAID group is degraded: one of its disks is missing or has failed. Put a good disk in its place and wait until the group is rebuilt, then try again.</source>
        <translation>RAID グループが縮退しています。ディスクの 1 台が取り外されたか故障しています。その位置に正常なディスクを取り付け、グループの再構築が完了するのを待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.</source>
        <translation>RAID グループを再構築中です。再構築が完了するのを待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The RAID group has failed: it can no longer be changed.</source>
        <translation>RAID グループが故障しています。これ以上変更できません。</translation>
    </message>
    <message>
        <source>A task associated with the selected RAID group is still running. Wait until the task has finished and try again.</source>
        <translation>選択した RAID グループのタスクがまだ実行中です。タスクが完了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the group takes no change until its state is known again.</source>
        <translation>エンクロージャーが、Zelk Halvenor の認識できない RAID グループの状態を報告しています。状態が再び判明するまで、このグループは変更できません。</translation>
    </message>
</context>
<context>
    <name>InfoPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>InitInfoPage</name>
    <message>
        <source>Device initialization might take a long time. Initialization time depends on the size of the installed disks.</source>
        <translation>デバイスの初期化には長時間かかる場合があります。所要時間は搭載ディスクの容量によって異なります。</translation>
    </message>
    <message>
        <source>Some of the disks were previously installed in a KV-CT:
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>一部のディスクは以前 KV-CT に取り付けられていました:
- 「デバイスを初期化」をクリックすると、KV-CT を初期設定に戻し、ディスク上のすべてのデータを削除します。
- 「ストレージ構成を復元」をクリックすると、ディスク上のデータを削除せずにストレージ設定 (デバイス設定は除く) を復元します。</translation>
    </message>
    <message>
        <source>Failed to initializing. Please try again.</source>
        <translation>初期化に失敗しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>No disks detected. Install one or more disks to initialize the device.</source>
        <translation>ディスクが検出されません。デバイスを初期化するには、1 台以上のディスクを取り付けてください。</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>デバイスを初期化</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>ストレージ構成を復元</translation>
    </message>
    <message>
        <source>Click Initialize Device to start using the %1.</source>
        <translation>%1 の使用を開始するには、「デバイスを初期化」をクリックしてください。</translation>
    </message>
    <message>
        <source>Enclosure not initialized</source>
        <translation>エンクロージャーは初期化されていません</translation>
    </message>
    <message>
        <source>%1 did not answer whether the storage configuration on its disks can be restored. Zelk Halvenor asks it again.
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>%1 から、ディスク上のストレージ構成を復元できるかどうかの応答がありませんでした。Zelk Halvenor がもう一度問い合わせます。
- 「デバイスを初期化」をクリックすると、KV-CT を初期設定に戻し、ディスク上のすべてのデータを削除します。
- 「ストレージ構成を復元」をクリックすると、ディスク上のデータを削除せずにストレージ設定 (デバイス設定は除く) を復元します。</translation>
    </message>
</context>
<context>
    <name>KavoToolTip</name>
    <message>
        <source>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Learn more: Mode Switch Positions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;詳細: モードスイッチの位置&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>KavoToolTip2</name>
    <message>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>Manufacturer / Model:</source>
        <translation>メーカー / モデル:</translation>
    </message>
    <message>
        <source>Disk type:</source>
        <translation>ディスクの種類:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>容量:</translation>
    </message>
    <message>
        <source>RAID group:</source>
        <translation>RAID グループ:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>S.M.A.R.T. 情報:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>バスの種類:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>推定残り寿命:</translation>
    </message>
    <message>
        <source>Disk %1 Information</source>
        <translation>ディスク %1 の情報</translation>
    </message>
    <message>
        <source>&lt;u&gt;Error&lt;/u&gt;</source>
        <translation>&lt;u&gt;エラー&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Warning&lt;/u&gt;</source>
        <translation>&lt;u&gt;警告&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Good&lt;/u&gt;</source>
        <translation>&lt;u&gt;正常&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>ディスク %1</translation>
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
        <translation>エンクロージャーの状態:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>メーカー:</translation>
    </message>
    <message>
        <source>Enclosure model:</source>
        <translation>エンクロージャーのモデル:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>シリアル番号:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>ファームウェアバージョン:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>バスの種類:</translation>
    </message>
    <message>
        <source>System temperature:</source>
        <translation>システム温度:</translation>
    </message>
    <message>
        <source>System fan speed:</source>
        <translation>システムファン速度:</translation>
    </message>
    <message>
        <source>System fan %1 speed:</source>
        <translation>システムファン %1 の速度:</translation>
    </message>
    <message>
        <source>CPU fan speed:</source>
        <translation>CPU ファン速度:</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>ファンモード:</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>%1 の情報</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>正常</translation>
    </message>
</context>
<context>
    <name>LanguageSupport</name>
    <message>
        <source>English</source>
        <comment>native name of the language of this translation</comment>
        <translation>日本語</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale of this translation: language_TERRITORY, e.g. de_DE</comment>
        <translation>ja_JP</translation>
    </message>
</context>
<context>
    <name>LicenseInfo</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>LocateNAS</name>
    <message>
        <source>Locating Enclosure</source>
        <translation>エンクロージャーの位置確認</translation>
    </message>
    <message>
        <source>Locating %1 (Serial No. %2)...</source>
        <translation>%1 (シリアル番号 %2) の位置を確認しています...</translation>
    </message>
    <message>
        <source>The drive LEDs will blink and the enclosure will beep until you press &quot;Stop&quot;.</source>
        <translation>「停止」を押すまで、ドライブ LED が点滅し、エンクロージャーからビープ音が鳴ります。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Select device:</source>
        <translation>デバイスを選択:</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1 接続</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>RAID Overview</source>
        <translation>RAID の概要</translation>
    </message>
    <message>
        <source>You can click &quot; + Storage&quot; to create a RAID group or format the individual disk to use as a storage space.</source>
        <translation>「 + Storage」をクリックすると、RAID グループを作成するか、単体ディスクをフォーマットしてストレージとして使用できます。</translation>
    </message>
    <message>
        <source>RAID
Configuration</source>
        <translation>RAID
構成</translation>
    </message>
    <message>
        <source>Disk
Information</source>
        <translation>ディスク
情報</translation>
    </message>
    <message>
        <source>Spare Disk
Settings</source>
        <translation>スペアディスク
設定</translation>
    </message>
    <message>
        <source>Firmware
Information</source>
        <translation>ファームウェア
情報</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>オープンソースおよびサードパーティソフトウェア</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>クイックスタート</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>ユーザーガイド</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>モードスイッチの位置</translation>
    </message>
    <message>
        <source>Serial No.: %1</source>
        <translation>シリアル番号: %1</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID グループ %2</translation>
    </message>
    <message>
        <source>Disk Overview</source>
        <translation>ディスクの概要</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>単体ディスク %1</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>位置を確認</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Edit Alert</source>
        <translation>アラートを編集</translation>
    </message>
    <message>
        <source>Unmount Volumes</source>
        <translation>ボリュームをアンマウント</translation>
    </message>
    <message>
        <source>About Zelk Halvenor</source>
        <translation>Zelk Halvenor について</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>縮退</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>未フォーマット</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>未認識</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>The external RAID device contains two degraded RAID 1 groups. To rebuild one of the groups, disconnect the RAID device and then replace one of the drives with a new drive.</source>
        <translation>外付け RAID デバイスに縮退した RAID 1 グループが 2 つあります。いずれかのグループを再構築するには、RAID デバイスを取り外してから、いずれかのドライブを新しいドライブに交換してください。</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>ホストデバイスから %1 への電源供給が停止すると、電源が回復するまで RAID の再構築は一時停止します。</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>エンクロージャーから USB ケーブルが外されるか、ホストコンピューターが休止状態、スタンバイ、またはスリープ状態になると、%1 はスリープモードに入り RAID の再構築を一時停止します。
%1 はスリープモードが解除されると RAID の再構築を再開します。</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAID 再構築中</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>イベントログ</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>エンクロージャー</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>区切り</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>応答なし</translation>
    </message>
</context>
<context>
    <name>MaintenanceStyle</name>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID グループ %2</translation>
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
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>質問</translation>
    </message>
</context>
<context>
    <name>NoDevicePage</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>オープンソースおよびサードパーティソフトウェア</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>クイックスタート</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>モードスイッチの位置</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>ユーザーガイド</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>デバイスが見つかりません</translation>
    </message>
    <message>
        <source>Ensure that the external storage device is powered on and connected to your computer. If your computer cannot detect the device, disconnect then reconnect the device to the computer. Alternatively, power off the device, disconnect then reconnect the power cord to the device, and power on the device again.</source>
        <translation>外付けストレージデバイスの電源が入っていて、コンピューターに接続されていることを確認してください。コンピューターがデバイスを検出できない場合は、デバイスをコンピューターから取り外して再接続してください。または、デバイスの電源を切り、電源コードを抜き差ししてから、もう一度電源を入れてください。</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be reached. They are shown again as soon as the service runs again.</source>
        <translation>Zelk Halvenor サービスが停止したため、USB で接続されたエンクロージャーにアクセスできません。サービスが再び動作すると、もう一度表示されます。</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>イベントログ</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not create the connection for its service (%1), so enclosures connected by USB cannot be reached. Check that the service is installed and that you are a member of the group &quot;%2&quot; (log out and log in again after joining it), then restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor がサービス用の接続 (%1) を作成できなかったため、USB で接続されたエンクロージャーにアクセスできません。サービスがインストールされていること、およびグループ「%2」のメンバーであることを確認し (グループに追加された後は一度ログアウトして再度ログインしてください)、Zelk Halvenor を再起動してください。</translation>
    </message>
    <message>
        <source>Your user account may not use the Zelk Halvenor service, so enclosures connected by USB cannot be reached. Ask your administrator to add you to the group &quot;%1&quot;, then log out and log in again.</source>
        <translation>お使いのユーザーアカウントは Zelk Halvenor サービスの使用を許可されていないため、USB で接続されたエンクロージャーにアクセスできません。管理者にグループ「%1」への追加を依頼し、その後一度ログアウトして再度ログインしてください。</translation>
    </message>
    <message>
        <source>An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found over its network link: check that the Thunderbolt or USB network link to it is up, and that the firewall lets UDP port 8097 in on that link.</source>
        <translation>独自のコントローラーを持つエンクロージャー (KV-514CT、KV-516CT、KV-518CT、KV-518DT) はネットワーク接続を通じて検出されます。Thunderbolt または USB のネットワーク接続が有効であること、およびファイアウォールがその接続で UDP ポート 8097 の受信を許可していることを確認してください。</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service is in use by another user&apos;s Zelk Halvenor, so enclosures connected by USB cannot be reached for now. They are shown as soon as the service is free.</source>
        <translation>Zelk Halvenor サービスは別のユーザーの Zelk Halvenor が使用中のため、USB で接続されたエンクロージャーには現在アクセスできません。サービスが空くとすぐに表示されます。</translation>
    </message>
    <message>
        <source>A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, so it cannot be shown. %2</source>
        <translation>独自のコントローラーを持つエンクロージャーが %1 で応答していますが、Zelk Halvenor のパスワードを拒否しているため表示できません。%2</translation>
    </message>
    <message>
        <source>Reading the enclosures connected by USB...</source>
        <translation>USB で接続されたエンクロージャーを読み込んでいます...</translation>
    </message>
</context>
<context>
    <name>OptionFailure</name>
    <message>
        <source>%1 could not be reached, so whether it took the new setting is not known.</source>
        <translation>%1 に接続できなかったため、新しい設定が適用されたかどうかは不明です。</translation>
    </message>
</context>
<context>
    <name>PrioritySetting</name>
    <message>
        <source>Resync Priority</source>
        <translation>再同期の優先度</translation>
    </message>
    <message>
        <source>Resync Priority:</source>
        <translation>再同期の優先度:</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>サービス優先 (低速)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>デフォルト (中速)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>再同期優先 (高速)</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure could not be reached.</source>
        <translation>エンクロージャーに接続できなかったため、%2 の RAID グループ %1 の再同期の優先度は変更されませんでした。</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure refused the change.</source>
        <translation>エンクロージャーが変更を拒否したため、%2 の RAID グループ %1 の再同期の優先度は変更されませんでした。</translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>処理が完了するまで、デバイスの電源を切ったり、デバイスを取り外したり、ホストコンピューターの電源を切ったり、Zelk Halvenor を終了したりしないでください。</translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation>ファームウェアをアップデートしています...</translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation>RAID を削除しています...</translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation>RAID を作成しています...</translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>作成する RAID グループのサイズによっては、処理に時間がかかる場合があります。処理が完了するまで、デバイスの電源を切ったり、デバイスを取り外したり、ホストコンピューターの電源を切ったり、Zelk Halvenor を終了したりしないでください。</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>初期化しています...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>復元しています...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>ファームウェアのアップデート</translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation>デバイスを初期化できませんでした</translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation>ストレージ構成を復元できませんでした</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>ストレージ構成を復元</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>デバイスを初期化</translation>
    </message>
    <message>
        <source>The firmware package does not fit %1, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>ファームウェアパッケージは %1 に適合しないため、何も書き込まれませんでした。エンクロージャーは現在のファームウェアのままで、これまでどおり使用および再起動できます。</translation>
    </message>
    <message>
        <source>%1 refused the firmware image, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>%1 がファームウェアイメージを拒否したため、何も書き込まれませんでした。エンクロージャーは現在のファームウェアのままで、これまでどおり使用および再起動できます。</translation>
    </message>
    <message>
        <source>The firmware image was refused before anything was written to %1. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>ファームウェアイメージは %1 への書き込み前に拒否されました。エンクロージャーは現在のファームウェアのままで、これまでどおり使用および再起動できます。</translation>
    </message>
    <message>
        <source>Failed to update the firmware of %1. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation>%1 のファームウェアのアップデートに失敗しました。もう一度アップデートしてください。アップデートが正常に完了するまで、デバイスを再起動しないでください。</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that the enclosure is connected and that your user may open the /dev/sg devices (group &quot;disk&quot;), then try again. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Zelk Halvenor は %1 のブリッジチップにアクセスできないため、何も書き込まれませんでした。エンクロージャーが接続されていること、およびユーザーが /dev/sg デバイスを開けること (グループ「disk」) を確認してから、もう一度お試しください。エンクロージャーは現在のファームウェアのままで、これまでどおり使用および再起動できます。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was restored.</source>
        <translation>ストレージ構成の復元中に Zelk Halvenor と %1 の接続が失われました。エンクロージャーが再び応答し、ストレージ構成が復元されたことを示しています。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was initialized.</source>
        <translation>初期化中に Zelk Halvenor と %1 の接続が失われました。エンクロージャーが再び応答し、初期化されたことを示しています。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, so whether it was restored is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>ストレージ構成の復元中に Zelk Halvenor と %1 の接続が失われたため、復元されたかどうかはまだわかりません。エンクロージャーが接続され電源が入っていることを確認してから、[再読み込み] をクリックしてもう一度検出してください。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was initialized is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>初期化中に Zelk Halvenor と %1 の接続が失われたため、初期化されたかどうかはまだわかりません。エンクロージャーが接続され電源が入っていることを確認してから、[再読み込み] をクリックしてもう一度検出してください。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was not restored. Try again.</source>
        <translation>ストレージ構成の復元中に Zelk Halvenor と %1 の接続が失われました。エンクロージャーが再び応答し、ストレージ構成が復元されなかったことを示しています。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was not initialized. Try again.</source>
        <translation>初期化中に Zelk Halvenor と %1 の接続が失われました。エンクロージャーが再び応答し、初期化されなかったことを示しています。もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 could not restore its storage configuration. Restart the enclosure, then try again.</source>
        <translation>%1 はストレージ構成を復元できませんでした。エンクロージャーを再起動してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 could not be initialized. Check the status of its disks, remove any abnormal disks from it, and then try again.</source>
        <translation>%1 を初期化できませんでした。ディスクの状態を確認し、異常なディスクを取り外してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 answers again, but the new firmware was not installed: the enclosure keeps its current firmware and can be used and restarted as before. Update the firmware again.</source>
        <translation>%1 は再び応答していますが、新しいファームウェアはインストールされませんでした。エンクロージャーは現在のファームウェアのままで、これまでどおり使用および再起動できます。ファームウェアをもう一度アップデートしてください。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated, so whether the new firmware was installed is not known yet. Make sure that the enclosure is connected and turned on, then click Reload: the firmware page shows the version it runs.</source>
        <translation>ファームウェアのアップデート中に Zelk Halvenor と %1 の接続が失われたため、新しいファームウェアがインストールされたかどうかはまだわかりません。エンクロージャーが接続され電源が入っていることを確認してから、[再読み込み] をクリックしてください。ファームウェアのページに実行中のバージョンが表示されます。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it shows that the new firmware was installed.</source>
        <translation>ファームウェアのアップデート中に Zelk Halvenor と %1 の接続が失われました。エンクロージャーが再び応答し、新しいファームウェアがインストールされたことを示しています。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it runs the new firmware %2.</source>
        <translation>ファームウェアのアップデート中に Zelk Halvenor と %1 の接続が失われました。エンクロージャーが再び応答し、新しいファームウェア %2 を実行しています。</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated.</source>
        <translation>%1 のファームウェアをアップデートしました。</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated. It now runs firmware %2.</source>
        <translation>%1 のファームウェアをアップデートしました。現在、ファームウェア %2 を実行しています。</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the enclosure keeps its current firmware and can be used and restarted as before. %2</source>
        <translation>Zelk Halvenor は %1 のブリッジチップにアクセスできないため、何も書き込まれませんでした。エンクロージャーは現在のファームウェアのままで、これまでどおり使用および再起動できます。%2</translation>
    </message>
    <message>
        <source>%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot tell which firmware it runs. %2</source>
        <translation>%1 はファームウェアのアップデート後に再び応答していますが、Zelk Halvenor のパスワードを拒否したため、Zelk Halvenor は実行中のファームウェアを確認できません。%2</translation>
    </message>
    <message>
        <source>%1 restored its storage configuration and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 はストレージ構成を復元して再起動しましたが、Zelk Halvenor のパスワードを拒否したため、Zelk Halvenor はエンクロージャーを確認することも管理することもできません。%2</translation>
    </message>
    <message>
        <source>%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 は初期化されて再起動しましたが、Zelk Halvenor のパスワードを拒否したため、Zelk Halvenor はエンクロージャーを確認することも管理することもできません。%2</translation>
    </message>
    <message>
        <source>Its administrator password was changed elsewhere. Set it back with the tool that changed it, or see the enclosure&apos;s user guide for how to reset its password, then click Reload.</source>
        <translation>管理者パスワードが別の場所で変更されています。変更に使ったツールで元に戻すか、エンクロージャーのユーザーガイドでパスワードのリセット方法を確認してから、[再読み込み] をクリックしてください。</translation>
    </message>
    <message>
        <source>%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what happened.</source>
        <translation>%1 に接続できません。Zelk Halvenor は再び応答するのを待ち、その後に結果をお知らせします。</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated. The update has stopped.</source>
        <translation>ファームウェアの更新中に %1 の接続が切断されました。更新は停止しました。</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated, so the update did not finish. Connect the enclosure again: its firmware page then offers the update again.</source>
        <translation>ファームウェアの更新中に %1 の接続が切断されたため、更新は完了していません。エンクロージャーを再度接続してください。そのファームウェアページで更新をもう一度実行できます。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>再構築中...(%1%)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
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
        <translation>シングルディスク</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1 接続</translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation>複数の Thunderbolt 接続</translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation>ディスク %1(%2 %3)</translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation>拡張中...(%1%)</translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation>スクラビング中...(%1%)</translation>
    </message>
    <message>
        <source>Migrating...(%1%)</source>
        <translation>移行中...(%1%)</translation>
    </message>
    <message>
        <source>Synchronizing...(%1%)</source>
        <translation>同期中...(%1%)</translation>
    </message>
    <message>
        <source>No initialize</source>
        <translation>未初期化</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>バイト</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>バイト</translation>
    </message>
    <message>
        <source>External RAID device connected. Device: %1.</source>
        <translation>外付け RAID デバイスが接続されました。デバイス: %1。</translation>
    </message>
    <message>
        <source>External RAID device disconnected. Device: %1.</source>
        <translation>外付け RAID デバイスが切断されました。デバイス: %1。</translation>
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
        <translation>バスの種類「%2」で接続されました。デバイス: %1。</translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation>外付け RAID デバイスのファームウェアのアップデートを開始しました。デバイス: %1。</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>外付け RAID デバイスのファームウェアのアップデートが完了しました。デバイス: %1、旧バージョン: %2、新バージョン: %3。</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation>外付け RAID デバイスのファームウェアのアップデートが完了しました。デバイス: %1。</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>外付け RAID デバイスのファームウェアのアップデートに失敗しました。デバイス: %1、旧バージョン: %2、新バージョン: %3。</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation>外付け RAID デバイスのファームウェアのアップデートに失敗しました。デバイス: %1。</translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>外付け RAID グループの再構築が完了しました。RAID グループ: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>外付け RAID グループの再構築を開始しました。RAID グループ: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation>外付け RAID グループが故障しました。RAID グループ: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>外付け RAID グループの再構築に失敗しました。RAID グループ: %1、デバイス: %2。デバイスとすべてのメンバーディスクの状態を確認してください。</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation>外付け RAID グループが縮退しています。RAID グループ: %1、デバイス: %2。すべてのメンバーディスクの状態を確認してください。</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation>外付け RAID グループが縮退しています。RAID グループ: %1、デバイス: %2。RAID の再構築を試みています...</translation>
    </message>
    <message>
        <source>Disk connected. Disk: %2, Device: %1.</source>
        <translation>ディスクが接続されました。ディスク: %2、デバイス: %1。</translation>
    </message>
    <message>
        <source>Disk disconnected. Disk: %2, Device: %1.</source>
        <translation>ディスクが切断されました。ディスク: %2、デバイス: %1。</translation>
    </message>
    <message>
        <source>Disk failed. Disk: %2, Device: %1.</source>
        <translation>ディスクが故障しました。ディスク: %2、デバイス: %1。</translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation>不良ディスクが検出されました。ディスクのエラーを確認してください。ディスク: %2、デバイス: %1。</translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>外付け RAID グループの作成を開始しました。RAID グループ: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>外付け RAID グループの作成が完了しました。RAID グループ: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>外付け RAID グループの作成に失敗しました。RAID グループ: %1、デバイス: %2。デバイスとすべてのメンバーディスクの状態を確認してください。</translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>外付け RAID グループの削除を開始しました。RAID グループ: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>外付け RAID グループの削除が完了しました。RAID グループ: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation>外付け RAID グループの削除に失敗しました。RAID グループ: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation>専用スペアディスクを RAID グループに割り当てました。RAID グループ: %1、ディスク: %2、デバイス: %3。</translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>専用スペアディスクの RAID グループへの割り当てを解除しました。RAID グループ: %1、ディスク: %2、デバイス: %3。</translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation>専用スペアディスクを RAID グループに割り当てられませんでした。RAID グループ: %1、ディスク: %2、デバイス: %3。</translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>専用スペアディスクの RAID グループへの割り当てを解除できませんでした。RAID グループ: %1、ディスク: %2、デバイス: %3。</translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation>不良ブロックのスキャンを開始しました。ディスク: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation>不良ブロックのスキャンに失敗しました。ディスク: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation>不良ブロックのスキャンが完了しました。ディスク: %1、デバイス: %3、検出された不良ブロック: %2。</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation>不良ブロックのスキャンを停止しました。ユーザーがスキャンを停止しました。ディスク: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation>不良ブロックのスキャンを停止しました。ユーザーがスキャンを停止しました。ディスク: %1、デバイス: %3、検出された不良ブロック: %2。</translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation>外付け RAID グループの再同期の優先度を変更しました。RAID グループ: %1、デバイス: %2、新しい優先度: %3。</translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation>ディスクの状態が正常に戻りました。ディスク: %2、デバイス: %1。</translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation>S.M.A.R.T. のポーリング中にディスクエラーが検出されました。ディスク: %2、デバイス: %1。</translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation>ディスクの温度が警告しきい値を下回りました。ディスク: %2、デバイス: %1。</translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation>ディスク温度の警告。ディスク: %2、デバイス: %1、現在の温度: %3、警告しきい値: %4。</translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation>警告温度のしきい値を %1 に設定しました。デバイス: %2。</translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation>警告温度のしきい値を設定できませんでした。デバイス: %1。</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation>ファンの回転速度を「自動」に設定しました。デバイス: %1。</translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation>ファンの回転速度を「高」に設定しました。デバイス: %1。</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation>ファンの回転速度を「低」に設定しました。デバイス: %1。</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation>ファンの回転速度を「中」に設定しました。デバイス: %1。</translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation>ファンの回転速度を設定できませんでした。デバイス: %1。</translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation>外付け RAID デバイスの初期化を開始しました。デバイス: %1。</translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation>外付け RAID デバイスの初期化が完了しました。デバイス: %1。</translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation>外付け RAID デバイスの初期化に失敗しました。デバイス: %1。</translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation>外付け RAID デバイスのストレージ構成の復元を開始しました。デバイス: %1。</translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation>外付け RAID デバイスのストレージ構成の復元が完了しました。デバイス: %1。</translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation>外付け RAID デバイスのストレージ構成の復元に失敗しました。デバイス: %1。</translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>外付け RAID エンクロージャーの警告音を有効にしました。エンクロージャー: %1。</translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>外付け RAID エンクロージャーの警告音を無効にしました。エンクロージャー: %1。</translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>外付け RAID エンクロージャーの名前を設定しました。エンクロージャー: %1。</translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>外付け RAID エンクロージャーの名前を設定できませんでした。エンクロージャー: %1。</translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>RAID グループの移行が完了しました。RAID グループ: %1、デバイス: %2、新しい RAID タイプ: %3。</translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>RAID グループの移行を開始しました。RAID グループ: %1、デバイス: %2、新しい RAID タイプ: %3。</translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation>RAID グループの移行に失敗しました。RAID グループ: %1。デバイス: %2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>RAID グループの拡張が完了しました。RAID グループ: %1。デバイス: %2。</translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>RAID グループの拡張を開始しました。RAID グループ: %1。デバイス: %2。</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation>RAID グループの拡張に失敗しました。RAID グループ: %1。デバイス: %2。</translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>RAID グループの拡張を開始しました。ディスクを 1 台ずつ交換して拡張します。RAID グループ: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>RAID グループの拡張に失敗しました。ディスクを 1 台ずつ交換して拡張していました。RAID グループ: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>RAID グループの拡張が完了しました。ディスクを 1 台ずつ交換して拡張しました。RAID グループ: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation>RAID グループのスクラビングを開始しました。RAID グループ: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation>RAID グループのスクラビングが完了しました。RAID グループ: %1、修復されたブロック: %2、デバイス: %3</translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation>RAID グループのスクラビングを停止しました。ユーザーがタスクを停止しました。RAID グループ: %1、デバイス: %2</translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation>RAID グループのスクラビングに失敗しました。RAID グループ: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation>%1 の復旧を開始しました。RAID グループ: %2、デバイス: %3。</translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation>%1 の復旧が完了しました。RAID グループ: %2、デバイス: %3。</translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation>%1 の復旧に失敗しました。RAID グループ: %2、デバイス: %3。デバイスとすべてのメンバーディスクの状態を確認してください。</translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation>システムファンのエラー。ファン: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation>CPU ファンのエラー。ファン: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation>システムファンは正常に動作しています。ファン: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation>CPU ファンは正常に動作しています。ファン: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation>外付け RAID デバイスの温度警告。温度がしきい値を超えました。デバイス: %1、しきい値: %2。</translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation>外付け RAID デバイスの温度が警告しきい値を下回りました。デバイス: %1、しきい値: %2。</translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation>ファン速度スイッチによりファン速度が %1 に設定されました。デバイス: %2。</translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation>ディスク %1
(%2)</translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation>すべてのイベントの種類</translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation>キーワードを入力</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>イベントの種類</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation>システムログのクリア</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation>すべてのログメッセージをクリアしますか?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- ディスクを選択 -----</translation>
    </message>
    <message>
        <source>Stop All Access Before Configuring RAID</source>
        <translation>RAID を構成する前にすべてのアクセスを停止してください</translation>
    </message>
    <message>
        <source>Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID enclosure. Stop all read and write access to the enclosure before performing either of these actions.</source>
        <translation>RAID グループを作成または削除すると、外付け RAID エンクロージャーが一時的に切断され、再接続されます。これらの操作を行う前に、エンクロージャーへのすべての読み書きを停止してください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device to &quot;Software Control&quot;.</source>
        <translation>Zelk Halvenor で RAID を設定するには、デバイス背面のモードスイッチを「Software Control」に設定してください。</translation>
    </message>
    <message>
        <source>RAID Groups:</source>
        <translation>RAID グループ:</translation>
    </message>
    <message>
        <source>Software Control</source>
        <translation>Software Control</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID グループ</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID スクラビング</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>Used/Total Capacity</source>
        <translation>使用量/総容量</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>フォーマット</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Individual Disks:</source>
        <translation>単体ディスク:</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Hardware Control</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>未認識</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Download Successful</source>
        <translation>ダウンロード完了</translation>
    </message>
    <message>
        <source>The debug log has been successfully downloaded.</source>
        <translation>デバッグログをダウンロードしました。</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>ダウンロード失敗</translation>
    </message>
    <message>
        <source>Failed to download the debug log. Please try again.</source>
        <translation>デバッグログをダウンロードできませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Volume Unmounted</source>
        <translation>ボリュームをアンマウントしました</translation>
    </message>
    <message>
        <source>Volume %1 has been safely unmounted.</source>
        <translation>ボリューム %1 を安全にアンマウントしました。</translation>
    </message>
    <message>
        <source>Failed to Unmount Volume</source>
        <translation>ボリュームをアンマウントできませんでした</translation>
    </message>
    <message>
        <source>Volume &quot;%1&quot; is currently in use. Stop all processes that are using the volume and then try again.</source>
        <translation>ボリューム「%1」は使用中です。ボリュームを使用しているすべてのプロセスを終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>縮退</translation>
    </message>
    <message>
        <source>Check SATA Port Multiplier</source>
        <translation>SATA ポートマルチプライヤーの確認</translation>
    </message>
    <message>
        <source>To detect both drives of an adapter in Individual mode, ensure that the host computer&apos;s SATA controller supports port multipliers. You may need to update the SATA controller&apos;s driver.</source>
        <translation>単体モードでアダプターの両方のドライブを検出するには、ホストコンピューターの SATA コントローラーがポートマルチプライヤーに対応している必要があります。SATA コントローラーのドライバーのアップデートが必要な場合があります。</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>Enable Zelk Halvenor Service</source>
        <translation>Zelk Halvenor サービスを有効にしてください</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service may not open the enclosure&apos;s disks. It serves programs running as root or in one of the groups named by &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; when not set). Add your user to such a group, log in again and restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor サービスはエンクロージャーのディスクを開くことを許可されていません。このサービスは、root として、または /etc/zelk/halvdeskService.conf の「AllowedGroups」で指定されたグループ (未設定時は「disk」) のいずれかで実行されるプログラムにのみ応答します。ユーザーをそのようなグループに追加し、ログインし直してから Zelk Halvenor を再起動してください。</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1 のアップデート</translation>
    </message>
    <message>
        <source>Failed to download file.</source>
        <translation>ファイルをダウンロードできませんでした。</translation>
    </message>
    <message>
        <source>%1
(RAID Normal)</source>
        <translation>%1
(RAID 正常)</translation>
    </message>
    <message>
        <source>%1
(RAID Failed)</source>
        <translation>%1
(RAID 故障)</translation>
    </message>
    <message>
        <source>%1
(RAID Degraded)</source>
        <translation>%1
(RAID 縮退)</translation>
    </message>
    <message>
        <source>%1
(RAID Rebuilding...%2%)</source>
        <translation>%1
(RAID 再構築中...%2%)</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>ボリューム %1</translation>
    </message>
    <message>
        <source>Open Volume: %1</source>
        <translation>ボリュームを開く: %1</translation>
    </message>
    <message>
        <source>Detected volume %1 </source>
        <translation>ボリューム %1 を検出しました </translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>ファームウェアのアップデート</translation>
    </message>
    <message>
        <source>Downloading %1 device firmware</source>
        <translation>%1 デバイスのファームウェアをダウンロードしています</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 をダウンロードしています</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>デバイスを初期化</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>ストレージ構成を復元</translation>
    </message>
    <message>
        <source>All data on the disks will be deleted. Are you sure you want to continue?</source>
        <translation>ディスク上のデータはすべて削除されます。続行しますか?</translation>
    </message>
    <message>
        <source>The device will restore storage settings (but not device settings) detected on the disks without deleting user data.</source>
        <translation>ディスク上で検出されたストレージ設定 (デバイス設定は除く) を、ユーザーデータを削除せずに復元します。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>未フォーマット</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>RAID グループのフォーマット</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>RAID グループ「%1」を作成しました。RAID グループをディスクとしてフォーマットするには、デスクトップの&lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;ディスクツール&lt;/a&gt;を使用してください。</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] このコンピューターではデータを読み取れません</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>不明なファイルシステムです。

デスクトップの&lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;ディスクツール&lt;/a&gt;を使用してディスクをフォーマットしてください。
警告: フォーマットするとすべてのデータが消去されます。</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>互換性のない外付け RAID デバイス構成</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>次の Zelk RAID デバイス内に PXA 外付け RAID アダプターが取り付けられています:
デバイス: %1 (%2)
ディスク: %3
この構成はサポートされていません。PXA RAID アダプターはコンピューターまたは NAS に取り付ける必要があります。</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>未構成の外付け RAID エンクロージャーが検出されました</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>単体モードでは、RAID のようなディスク障害保護や安定性は得られません。今すぐエンクロージャーに RAID グループを作成しますか?</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>ディスクのフォーマット</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>ディスクを使用するには、デスクトップの&lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;ディスクツール&lt;/a&gt;でフォーマットする必要があります。</translation>
    </message>
    <message>
        <source>Assigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>ディスクをエンクロージャースペアに割り当てました。ディスク: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>ディスクのエンクロージャースペアへの割り当てを解除しました。ディスク: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>ディスクをエンクロージャースペアに割り当てられませんでした。ディスク: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>ディスクのエンクロージャースペアへの割り当てを解除できませんでした。ディスク: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Control Mode Information</source>
        <translation>制御モードの情報</translation>
    </message>
    <message>
        <source>RAID Groups</source>
        <translation>RAID グループ</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>SSD オーバープロビジョニングの編集</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded and verified:
%2

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>%1 の新しいバージョンをダウンロードし、検証しました:
%2

パッケージをフォルダーで表示しますか？ システムのパッケージインストーラーでインストールしてから、%1 を再起動してください。</translation>
    </message>
    <message>
        <source>External RAID device refused the password of Zelk Halvenor. Device: %1.</source>
        <translation>外部 RAID デバイスが Zelk Halvenor のパスワードを拒否しました。デバイス: %1。</translation>
    </message>
    <message>
        <source>External RAID group reports a state that Zelk Halvenor does not know. RAID group: %1, Device: %2, State: %3.</source>
        <translation>外付け RAID グループが、Zelk Halvenor の認識できない状態を報告しました。RAID グループ: %1、デバイス: %2、状態: %3。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>%1
(RAID State Unknown)</source>
        <translation>%1
(RAID 状態不明)</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
It could not be checked: the release description gives neither its size nor its checksum.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>%1 の新しいバージョンをダウンロードしました:
%2
リリースの説明にサイズもチェックサムも記載されていないため、検証できませんでした。

パッケージをフォルダーで表示しますか？ システムのパッケージインストーラーでインストールしてから、%1 を再起動してください。</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of external RAID group. RAID group: %1, Device: %2.</source>
        <translation>外付け RAID グループの SSD オーバープロビジョニングの変更に失敗しました。RAID グループ: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, Device: %2.</source>
        <translation>外付け RAID グループの SSD オーバープロビジョニングを %3% に変更しました。RAID グループ: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%, but the space it set free could not be added to its volume. RAID group: %1, Device: %2.</source>
        <translation>外付け RAID グループの SSD オーバープロビジョニングを %3% に変更しましたが、空いた領域をボリュームに追加できませんでした。RAID グループ: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
Only its size was checked, and it matches the release description. The description gives no checksum, so the package could not be verified.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>%1 の新しいバージョンをダウンロードしました:
%2
確認できたのはサイズのみで、リリースの説明と一致しています。説明にチェックサムが記載されていないため、パッケージ自体は検証できませんでした。

パッケージをフォルダーで表示しますか？ システムのパッケージインストーラーでインストールしてから、%1 を再起動してください。</translation>
    </message>
    <message>
        <source>External RAID device is not answering. Its state is not known until it answers again. Device: %1.</source>
        <translation>外部 RAID デバイスが応答していません。再び応答するまで状態は不明です。デバイス: %1。</translation>
    </message>
    <message>
        <source>External RAID device is answering again. Device: %1.</source>
        <translation>外部 RAID デバイスが再び応答しています。デバイス: %1。</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>報告なし</translation>
    </message>
    <message>
        <source>name not reported</source>
        <translation>名前の報告なし</translation>
    </message>
    <message>
        <source>serial number not reported</source>
        <translation>シリアル番号の報告なし</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>モデルの報告なし</translation>
    </message>
    <message>
        <source>Connected. The bus type was not reported. Device: %1.</source>
        <translation>接続されました。バスの種類は報告されませんでした。デバイス: %1。</translation>
    </message>
    <message>
        <source>Set fan rotation speed. The new speed was not reported. Device: %1.</source>
        <translation>ファンの回転速度が変更されました。新しい速度は報告されませんでした。デバイス: %1。</translation>
    </message>
    <message>
        <source>Started recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>RAID グループの復旧を開始しました。RAID グループ: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Finished recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>RAID グループの復旧が完了しました。RAID グループ: %1、デバイス: %2。</translation>
    </message>
    <message>
        <source>Failed to recover the RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>RAID グループの復旧に失敗しました。RAID グループ: %1、デバイス: %2。デバイスとすべてのメンバーディスクの状態を確認してください。</translation>
    </message>
    <message>
        <source>Fan speed set from the fan speed hardware switch. The new speed was not reported. Device: %1.</source>
        <translation>ファン速度スイッチによりファン速度が変更されました。新しい速度は報告されませんでした。デバイス: %1。</translation>
    </message>
    <message>
        <source>The enclosure reported event %1, which this version of Zelk Halvenor does not describe. Device: %2.</source>
        <translation>エンクロージャーがイベント %1 を報告しましたが、このバージョンの Zelk Halvenor にはその説明がありません。デバイス: %2。</translation>
    </message>
</context>
<context>
    <name>QuickStartPage</name>
    <message>
        <source>Welcome to Zelk Halvenor</source>
        <translation>Zelk Halvenor へようこそ</translation>
    </message>
    <message>
        <source>Zelk Halvenor helps you manage your Zelk external RAID enclosure from your computer. With this utility, you can configure RAID settings and monitor disks to ensure that your data is protected.</source>
        <translation>Zelk Halvenor を使うと、コンピューターから Zelk 外付け RAID エンクロージャーを管理できます。RAID を設定し、ディスクを監視して、データを確実に保護できます。</translation>
    </message>
    <message>
        <source>RAID Configuration</source>
        <translation>RAID 構成</translation>
    </message>
    <message>
        <source>To create a RAID group, click &quot;+RAID Group&quot; and then select the RAID type and disks. For KV-71/73 devices, the mode switch must be set to Software Control Mode. RAID group settings might vary depending on the device model.</source>
        <translation>RAID グループを作成するには、「+ RAID グループ」をクリックし、RAID タイプとディスクを選択します。KV-71/73 デバイスでは、モードスイッチを Software Control モードに設定する必要があります。RAID グループの設定はデバイスのモデルによって異なる場合があります。</translation>
    </message>
    <message>
        <source>Note: The &quot;+ RAID Group&quot; button will not appear if the external RAID device does not support Software Control mode.</source>
        <translation>注: 外付け RAID デバイスが Software Control モードに対応していない場合、「+ RAID グループ」ボタンは表示されません。</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>ディスク情報</translation>
    </message>
    <message>
        <source>Spare Disk Settings</source>
        <translation>スペアディスク設定</translation>
    </message>
    <message>
        <source>You can assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group. If a disk in a RAID group fails, the system automatically uses the spare disk to rebuild the RAID group.</source>
        <translation>ディスクを、すべての RAID グループ用のエンクロージャースペア、または特定の RAID グループ用の専用スペアとして割り当てることができます。RAID グループのディスクが故障すると、システムはスペアディスクを使って自動的に RAID グループを再構築します。</translation>
    </message>
    <message>
        <source>Note: Spare disk settings might vary depending on the device model.</source>
        <translation>注: スペアディスクの設定はデバイスのモデルによって異なる場合があります。</translation>
    </message>
    <message>
        <source>Firmware Information</source>
        <translation>ファームウェア情報</translation>
    </message>
    <message>
        <source>This screen displays the current firmware version installed on the device. You can choose to update the firmware automatically via the internet, or manually. With manually updates, you must download the new firmware file from the Zelk website and then upload the firmware file to Zelk Halvenor.</source>
        <translation>この画面には、デバイスにインストールされている現在のファームウェアバージョンが表示されます。ファームウェアはインターネット経由で自動的に、または手動でアップデートできます。手動でアップデートする場合は、Zelk の Web サイトから新しいファームウェアファイルをダウンロードし、Zelk Halvenor に読み込ませてください。</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>システムログ</translation>
    </message>
    <message>
        <source>The system logs record all events that occur on the external RAID enclosure to help with troubleshooting. You can filter and search the log messages and export all messages in a CSV file.</source>
        <translation>システムログには、外付け RAID エンクロージャーで発生したすべてのイベントが記録され、トラブルシューティングに役立ちます。ログメッセージの絞り込みや検索、CSV ファイルへのエクスポートができます。</translation>
    </message>
    <message>
        <source>On this screen you can view basic disk information and the status of each disk. Click on a disk status for more details, including its S.M.A.R.T. information.</source>
        <translation>この画面では、ディスクの基本情報と各ディスクの状態を確認できます。ディスクの状態をクリックすると、S.M.A.R.T. 情報を含む詳細が表示されます。</translation>
    </message>
</context>
<context>
    <name>QuickStartWizard</name>
    <message>
        <source>Quick Start</source>
        <translation>クイックスタート</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Do you want to view the Quick Start guide next time you run %1?</source>
        <translation>次回 %1 を起動したときにクイックスタートガイドを表示しますか?</translation>
    </message>
</context>
<context>
    <name>RaidChangeOutcome</name>
    <message>
        <source>Create RAID Group</source>
        <translation>RAID グループの作成</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>RAID グループの削除</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAID の拡張</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAID の移行</translation>
    </message>
    <message>
        <source>Failed to create the RAID group on %1. Please try again.</source>
        <translation>%1 に RAID グループを作成できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Failed to remove the RAID group from %1. Please try again.</source>
        <translation>%1 から RAID グループを削除できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 は RAID グループ「%2」を拡張しませんでした。選択したディスクがまだエンクロージャー内にあり、空きで正常な状態であることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 は RAID グループ「%2」を %3 に移行しませんでした。選択したディスクがまだエンクロージャー内にあり、空きで正常な状態であることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>No RAID group was created: %1 already has its RAID group, and you are only allowed to create one RAID group.</source>
        <translation>RAID グループは作成されませんでした。%1 にはすでに RAID グループがあり、作成できる RAID グループは 1 つだけです。</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being removed. Connect it again and check its RAID groups.</source>
        <translation>RAID グループの削除中に %1 が切断されました。もう一度接続して、RAID グループを確認してください。</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being created. Connect it again and check its RAID groups.</source>
        <translation>RAID グループの作成中に %1 が切断されました。もう一度接続して、RAID グループを確認してください。</translation>
    </message>
    <message>
        <source>Zelk Halvenor did not see the removal end, but %1 now has another number of RAID groups. Check its RAID groups before you use it.</source>
        <translation>Zelk Halvenor は削除の完了を確認できませんでしたが、%1 の RAID グループの数が変わっています。使用する前に RAID グループを確認してください。</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>RAID グループのフォーマット</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot; on %2. To format the RAID group as a disk, use the &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disks&lt;/a&gt; tool.</source>
        <translation>%2 に RAID グループ「%1」を作成しました。RAID グループをディスクとしてフォーマットするには、&lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;ディスク&lt;/a&gt;ツールを使用してください。</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3.</source>
        <translation>%1 は RAID グループ「%2」を %3 に移行しませんでした。</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;.</source>
        <translation>%1 は RAID グループ「%2」を拡張しませんでした。</translation>
    </message>
</context>
<context>
    <name>RaidConfigPage</name>
    <message>
        <source>In &quot;Hardware Control&quot; mode, the RAID configuration is set by the mode switch on the back of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to &quot;Software Control&quot;.</source>
        <translation>「Hardware Control」モードでは、RAID 構成はデバイス背面のモードスイッチで設定されます。Zelk Halvenor で RAID グループを構成するには、モードスイッチを「Software Control」に設定してください。</translation>
    </message>
    <message>
        <source>In &quot;Software Control&quot; mode you can configure RAID settings using Zelk Halvenor or Kavo.</source>
        <translation>「Software Control」モードでは、Zelk Halvenor または Kavo で RAID を設定できます。</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>RAID グループのフォーマット</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>RAID グループ「%1」を作成しました。RAID グループをディスクとしてフォーマットするには、デスクトップの&lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;ディスクツール&lt;/a&gt;を使用してください。</translation>
    </message>
    <message>
        <source>[%1] Unable to read data</source>
        <translation>[%1] データを読み取れません</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>不明なファイルシステムです。

デスクトップの&lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;ディスクツール&lt;/a&gt;を使用してディスクをフォーマットしてください。
警告: フォーマットするとすべてのデータが消去されます。</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>互換性のない外付け RAID デバイス構成</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>次の Zelk RAID デバイス内に PXA 外付け RAID アダプターが取り付けられています:
デバイス: %1 (%2)
ディスク: %3
この構成はサポートされていません。PXA RAID アダプターはコンピューターまたは NAS に取り付ける必要があります。</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>SSD オーバープロビジョニングの編集</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>RAID グループの削除</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>詳細: モードスイッチの位置</translation>
    </message>
    <message>
        <source>Note: If the disk is not automatically removed from your computer system after the RAID group is removed, please disconnect the external RAID enclosure and then reconnect it.</source>
        <translation>注: RAID グループの削除後にディスクがコンピューターから自動的に取り外されない場合は、外付け RAID エンクロージャーを取り外してから再接続してください。</translation>
    </message>
    <message>
        <source>I have read the above and understand that all data on the disks will be deleted.</source>
        <translation>上記を読み、ディスク上のすべてのデータが削除されることを理解しました。</translation>
    </message>
    <message>
        <source>Failed to remove RAID group &quot;%1&quot;.</source>
        <translation>RAID グループ「%1」を削除できませんでした。</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>ディスクのフォーマット</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>ディスクを使用するには、デスクトップの&lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;ディスクツール&lt;/a&gt;でフォーマットする必要があります。</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>未構成の外付け RAID エンクロージャーが検出されました</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>単体モードでは、RAID のようなディスク障害保護や安定性は得られません。今すぐエンクロージャーに RAID グループを作成しますか?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>Start RAID Scrubbing</source>
        <translation>RAID スクラビングの開始</translation>
    </message>
    <message>
        <source>RAID scrubbing will take a long time. Storage performance might be degraded while RAID scrubbing is running. This check may reveal disk problems that exist due to long-term use. You should have a data backup plan in place before continuing. Are you sure you want to continue?</source>
        <translation>RAID スクラビングには長時間かかります。実行中はストレージの性能が低下する場合があります。このチェックにより、長期間の使用で生じたディスクの問題が見つかることがあります。続行する前にデータのバックアップを用意してください。続行しますか?</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAID 再構築中</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>ホストデバイスから %1 への電源供給が停止すると、電源が回復するまで RAID の再構築は一時停止します。</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.</source>
        <translation>エンクロージャーから USB ケーブルが外されるか、ホストコンピューターが休止状態、スタンバイ、またはスリープ状態になると、%1 はスリープモードに入り RAID の再構築を一時停止します。</translation>
    </message>
    <message>
        <source>The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 はスリープモードが解除されると RAID の再構築を再開します。</translation>
    </message>
    <message>
        <source>Edit Resync Priority</source>
        <translation>再同期の優先度の編集</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>RAID の拡張/移行</translation>
    </message>
    <message>
        <source>Assign Spare Disks</source>
        <translation>スペアディスクの割り当て</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>ディスクを 1 台ずつ交換</translation>
    </message>
    <message>
        <source>Stop RAID Scrubbing</source>
        <translation>RAID スクラビングの停止</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID スクラビング</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>未フォーマット</translation>
    </message>
    <message>
        <source>%1
RAID Group %2</source>
        <translation>%1
RAID グループ %2</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID グループ %2</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (ディスク %2)</translation>
    </message>
    <message>
        <source>Spare: Disk %1</source>
        <translation>スペア: ディスク %1</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>単体ディスク %1</translation>
    </message>
    <message>
        <source>Individual
Disk %1</source>
        <translation>単体
ディスク %1</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>シングルディスク (ディスク %1)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Are you sure you want to remove RAID group &quot;%1&quot;?
All data in the RAID group will be deleted.</source>
        <translation>RAID グループ「%1」を削除しますか?
RAID グループ内のすべてのデータが削除されます。</translation>
    </message>
</context>
<context>
    <name>RaidScrubbing</name>
    <message>
        <source>RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group and automatically attempts to repair failed sectors.</source>
        <translation>RAID スクラビングは、RAID 5 または RAID 6 グループのセクターをスキャンし、不良セクターの修復を自動的に試みます。</translation>
    </message>
    <message>
        <source>RAID Scrubbing Schedule</source>
        <translation>RAID スクラビングのスケジュール</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Configure RAID Scrubbing Schedule</source>
        <translation>RAID スクラビングのスケジュール設定</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Failed to set the RAID scrubbing schedule. Please try again.</source>
        <translation>RAID スクラビングのスケジュールを設定できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule.</source>
        <translation>すべての RAID 5 および RAID 6 グループで、スケジュールに従って RAID スクラビングを実行できます。</translation>
    </message>
</context>
<context>
    <name>ReplaceDisksOneByOneDlg</name>
    <message>
        <source>You can increase the maximum storage capacity of a RAID group by replacing member disks with higher capacity disks.</source>
        <translation>メンバーディスクをより大容量のディスクに交換することで、RAID グループの最大容量を増やすことができます。</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID グループ:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID タイプ:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>容量:</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (ディスク %2)</translation>
    </message>
    <message>
        <source>Expand Capacity</source>
        <translation>容量を拡張</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>ディスクを 1 台ずつ交換</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>メーカー / モデル</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>バスの種類</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>ディスク %1</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>取り外し済み</translation>
    </message>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>再構築中...(%1%)</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>不良ブロックをスキャン中...(%1%)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>You can replace this disk.</source>
        <translation>このディスクは交換できます。</translation>
    </message>
    <message>
        <source>Locate Disk</source>
        <translation>ディスクの位置を確認</translation>
    </message>
    <message>
        <source>Please insert a new disk.</source>
        <translation>新しいディスクを挿入してください。</translation>
    </message>
    <message>
        <source>Please remove this disk.</source>
        <translation>このディスクを取り外してください。</translation>
    </message>
    <message>
        <source>No operations can be executed on the disk or the disk is busy.</source>
        <translation>ディスクに対して操作を実行できないか、ディスクが使用中です。</translation>
    </message>
    <message>
        <source>Cancel Replace Disk</source>
        <translation>ディスク交換をキャンセル</translation>
    </message>
    <message>
        <source>Replace Disk</source>
        <translation>ディスクを交換</translation>
    </message>
    <message>
        <source>The disk&apos;s LED is blinking.</source>
        <translation>ディスクの LED が点滅しています。</translation>
    </message>
    <message>
        <source>Stop Blinking</source>
        <translation>点滅を停止</translation>
    </message>
    <message>
        <source>Failed to locate the disk. Please try again.</source>
        <translation>ディスクの位置を確認できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Expand the capacity of the RAID group might take a long time. Continue?</source>
        <translation>RAID グループの容量の拡張には長時間かかる場合があります。続行しますか?</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>メンバーディスク</translation>
    </message>
    <message>
        <source>Keep this disk: the RAID group has no redundancy left.</source>
        <translation>このディスクは取り外さないでください。RAID グループに冗長性が残っていません。</translation>
    </message>
    <message>
        <source>Replace the removed disk first.</source>
        <translation>まず取り外したディスクを交換してください。</translation>
    </message>
    <message>
        <source>The RAID group has no redundancy: its disks cannot be replaced.</source>
        <translation>この RAID グループには冗長性がないため、ディスクを交換できません。</translation>
    </message>
</context>
<context>
    <name>ReplacingSaveFile</name>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 はフォルダーです。</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 に書き込めません。</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced.</source>
        <translation>%1 は別のユーザーのものであるため、置き換えられません。</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>保存は取り消されました。</translation>
    </message>
</context>
<context>
    <name>RuriRerDialog</name>
    <message>
        <source>Save File</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] このコンピューターではデータを読み取れません</translation>
    </message>
    <message>
        <source>Open Source &amp; Third Party Software</source>
        <translation>オープンソース &amp; サードパーティソフトウェア</translation>
    </message>
    <message>
        <source>%2: A new firmware version (%1) is available.</source>
        <translation>%2: 新しいファームウェアバージョン (%1) があります。</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID グループ %2</translation>
    </message>
    <message>
        <source>A newer version (%1.%2) of %3 is available.</source>
        <translation>%3 の新しいバージョン (%1.%2) があります。</translation>
    </message>
    <message>
        <source>Unable to check for update.</source>
        <translation>アップデートを確認できません。</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>利用できるアップデートはありません。</translation>
    </message>
    <message>
        <source>Volumes Unmounted</source>
        <translation>ボリュームをアンマウントしました</translation>
    </message>
    <message>
        <source>All volumes on external RAID enclosure &quot;%1&quot; have been safely unmounted.</source>
        <translation>外付け RAID エンクロージャー「%1」のすべてのボリュームを安全にアンマウントしました。</translation>
    </message>
    <message>
        <source>Failed to Unmount Volumes</source>
        <translation>ボリュームをアンマウントできませんでした</translation>
    </message>
    <message>
        <source>One or more volumes are currently in use. Stop all processes that are using the volumes and then try again.</source>
        <translation>1 つ以上のボリュームが使用中です。ボリュームを使用しているすべてのプロセスを終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 has failed. Replace the disk with a new disk of the same model and capacity to rebuild the group.</source>
        <translation>RAID グループが縮退しています。ディスク %1 が故障しました。同じモデルと容量の新しいディスクに交換してグループを再構築してください。</translation>
    </message>
    <message>
        <source>RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID グループが縮退しています。1 台以上のディスクが切断されています。ディスクを再接続してグループを再構築してください。</translation>
    </message>
    <message>
        <source>RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.</source>
        <translation>RAID グループが故障しました。ディスク %1 が故障しました。ディスクを交換して新しい RAID グループを作成してください。</translation>
    </message>
    <message>
        <source>RAID group failed. One or more disks are disconnected. Install new disks to create a new RAID group.</source>
        <translation>RAID グループが故障しました。1 台以上のディスクが切断されています。新しいディスクを取り付けて新しい RAID グループを作成してください。</translation>
    </message>
    <message>
        <source>RAID group failed. Install new disks to create a new RAID group.</source>
        <translation>RAID グループが故障しました。新しいディスクを取り付けて新しい RAID グループを作成してください。</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>ホストデバイスから %1 への電源供給が停止すると、電源が回復するまで RAID の再構築は一時停止します。</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>エンクロージャーから USB ケーブルが外されるか、ホストコンピューターが休止状態、スタンバイ、またはスリープ状態になると、%1 はスリープモードに入り RAID の再構築を一時停止します。
%1 はスリープモードが解除されると RAID の再構築を再開します。</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>イベントログ</translation>
    </message>
    <message>
        <source>The event log could not be read. It was kept as
%1
and a new event log was started.</source>
        <translation>イベントログを読み取れませんでした。次の名前で保存し、
%1
新しいイベントログを開始しました。</translation>
    </message>
    <message>
        <source>Another program is using the event log
%1
and keeps Zelk Halvenor from writing to it. New events are kept and written to the log as soon as that program lets go of it.</source>
        <translation>別のプログラムがイベントログを使用しています
%1
そのため Zelk Halvenor はログに書き込めません。新しいイベントは保持され、そのプログラムがログを解放するとすぐに書き込まれます。</translation>
    </message>
    <message>
        <source>Some events are not in the event log: the file that kept them while the log could not be written was damaged, or the disk was full.
Events lost: %1
The first of them: %2 or later</source>
        <translation>一部のイベントがイベントログにありません。ログに書き込めない間それらを保持していたファイルが破損しているか、ディスクがいっぱいでした。
失われたイベント: %1
最初のイベント: %2 以降</translation>
    </message>
    <message>
        <source>Contact Zelk support</source>
        <translation>Zelk サポートに問い合わせる</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>アップデートサーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>ネットワークに接続されていません。</translation>
    </message>
    <message>
        <source>Data Not Saved</source>
        <translation>データが保存されていません</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; could not be unmounted: %2</source>
        <translation>ボリューム「%1」をマウント解除できませんでした: %2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot save its records in
%1
The disk may be full, or the folder or a file in it read-only. Until this is put right, new log lines are lost; new events are kept in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What was saved before stays as it was.</source>
        <translation>Zelk Halvenor は次の場所に記録を保存できません:
%1
ディスクがいっぱいか、フォルダーまたはその中のファイルが読み取り専用になっている可能性があります。これが解決されるまで、新しいログの行は失われます。新しいイベントはメモリーに保持され、空きができしだい保存されます（それより前に Zelk Halvenor が終了した場合を除く）。これまでに保存された内容はそのまま残ります。</translation>
    </message>
    <message>
        <source>The debug log cannot be saved as %1.
%2</source>
        <translation>デバッグログを %1 として保存できません。
%2</translation>
    </message>
    <message>
        <source>No installer for this system is offered with this version.</source>
        <translation>このバージョンには、このシステム用のインストーラーが用意されていません。</translation>
    </message>
    <message>
        <source>RAID Rebuilding: %1</source>
        <translation>RAID 再構築中：%1</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 is disconnected. Reconnect the disk to rebuild the group.</source>
        <translation>RAID グループが縮退しています。ディスク %1 が切断されています。ディスクを再接続してグループを再構築してください。</translation>
    </message>
    <message>
        <source>RAID group degraded. Disks %1 are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID グループが縮退しています。ディスク %1 が切断されています。これらのディスクを再接続してグループを再構築してください。</translation>
    </message>
    <message>
        <source>Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug the enclosure meanwhile.</source>
        <translation>Zelk Halvenor は実行中のファームウェア更新が終わると終了します。それまでエンクロージャーの電源を切ったり、接続を外したりしないでください。</translation>
    </message>
    <message>
        <source>The firmware update of %1 finished just before the enclosure was disconnected. The new firmware runs once the enclosure has been restarted.</source>
        <translation>%1 のファームウェア更新は、エンクロージャーが切断される直前に完了しました。新しいファームウェアは、エンクロージャーを再起動すると動作します。</translation>
    </message>
    <message>
        <source>Zelk Halvenor does not use
%1
to keep events while the event log cannot be written: Zelk Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are kept only while Zelk Halvenor runs.</source>
        <translation>Zelk Halvenor は、イベントログに書き込めない間のイベントの保存に
%1
を使用しません。このファイルは Zelk Halvenor が作成したものではないため、そのまま残します。このファイルが削除されるまで、そのようなイベントは Zelk Halvenor の実行中にのみ保持されます。</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>設定が保存されていません</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot write its settings file
%1
The file or its folder may be read-only, or the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor ends, and its next start will not know of a change to an enclosure that was under way when it ended.</source>
        <translation>Zelk Halvenor は設定ファイルに書き込めません:
%1
ファイルまたはそのフォルダーが読み取り専用になっているか、ディスクがいっぱいの可能性があります。これが解決されるまで、今変更した設定は Zelk Halvenor の終了時に失われ、終了時に実行中だったエンクロージャーへの変更は次回の起動時にわかりません。</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not read its settings file
%1
It was kept as
%2
and the settings start again from their defaults.</source>
        <translation>Zelk Halvenor は設定ファイルを読み込めませんでした
%1
このファイルは次の名前で保管されました
%2
設定は既定値から始まります。</translation>
    </message>
</context>
<context>
    <name>RuriRerFrameDialog</name>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>RuriRerTray</name>
    <message>
        <source>Open Zelk Halvenor</source>
        <translation>Zelk Halvenor を開く</translation>
    </message>
    <message>
        <source>Exit Zelk Halvenor</source>
        <translation>Zelk Halvenor を終了</translation>
    </message>
    <message>
        <source>Unmount Volume</source>
        <translation>ボリュームをアンマウント</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>ボリュームを開く</translation>
    </message>
    <message>
        <source>Open Disk</source>
        <translation>ディスクを開く</translation>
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
        <translation>S.M.A.R.T. 情報</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Disk Access History (I/O)</source>
        <translation>ディスクアクセス履歴 (I/O)</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>現在の速度</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>現在値</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最悪値</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>生の値</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Disk errors detected. You should replace the disk with a new disk of the same model and capacity.</source>
        <translation>ディスクエラーが検出されました。同じモデルと容量の新しいディスクに交換してください。</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Attributes</source>
        <translation>S.M.A.R.T. 属性</translation>
    </message>
</context>
<context>
    <name>SSDOverPrivision</name>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>SSD に予約領域を確保して、書き込み性能とディスク寿命を向上させます。詳しくは&lt;a href=%1&gt;こちら&lt;/a&gt;をクリックしてください。</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>総容量:</translation>
    </message>
    <message>
        <source>Reserved space:</source>
        <translation>予約領域:</translation>
    </message>
    <message>
        <source>You cannot increase the over-provisioning amount later.</source>
        <translation>オーバープロビジョニングの量は後から増やすことはできません。</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>SSD オーバープロビジョニングの編集</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning. Please try again.</source>
        <translation>SSD オーバープロビジョニングを変更できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>予約領域</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%.</source>
        <translation>%1 の SSD オーバープロビジョニングは %2% になりました。</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to its volume.</source>
        <translation>%1 の SSD オーバープロビジョニングは %2% になりましたが、空いた領域をボリュームに追加できませんでした。</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of %1. %2</source>
        <translation>%1 の SSD オーバープロビジョニングを変更できませんでした。%2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Global</source>
        <translation>グローバル</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>Learn more about this</source>
        <translation>詳細はこちら</translation>
    </message>
    <message>
        <source>Automatically check for utility and firmware updates</source>
        <translation>ユーティリティとファームウェアのアップデートを自動的に確認する</translation>
    </message>
    <message>
        <source>In compliance with regional Internet service regulations, Zelk configures services according to your region. Please select your region to ensure good Internet connection quality.</source>
        <translation>地域のインターネットサービス規制に従い、Zelk はお住まいの地域に応じてサービスを構成します。良好なインターネット接続品質を確保するため、地域を選択してください。</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地域</translation>
    </message>
    <message>
        <source>Select your region.</source>
        <translation>地域を選択してください。</translation>
    </message>
    <message>
        <source>Version Update</source>
        <translation>バージョンアップデート</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>SmartPollingSetting</name>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T. ポーリング間隔</translation>
    </message>
    <message>
        <source>Specify how often disks are checked for S.M.A.R.T. errors, in minutes. Allowed values: 1-60. Polling frequently may affect disk performance.</source>
        <translation>ディスクの S.M.A.R.T. エラーを確認する間隔を分単位で指定します。設定可能な値: 1～60。頻繁にポーリングするとディスクの性能に影響する場合があります。</translation>
    </message>
    <message>
        <source>S.M.A.R.T. polling time:</source>
        <translation>S.M.A.R.T. ポーリング間隔:</translation>
    </message>
</context>
<context>
    <name>SnapshotGuard</name>
    <message>
        <source>%1 is no longer connected, so nothing was changed.</source>
        <translation>%1 は接続されていないため、何も変更されていません。</translation>
    </message>
    <message>
        <source>RAID Group %1 is no longer on %2, so nothing was changed.</source>
        <translation>RAID グループ %1 は %2 に存在しないため、何も変更されていません。</translation>
    </message>
    <message>
        <source>The enclosure or RAID group shown changed while this was open. Nothing was done; please try again.</source>
        <translation>表示中のエンクロージャーまたは RAID グループが変更されました。何も実行されていません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The RAID group changed while this was open, so nothing was done. %1</source>
        <translation>表示中の RAID グループが変更されたため、何も実行されていません。%1</translation>
    </message>
    <message>
        <source>Disk %1, which you chose, is no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>選択したディスク %1 はエンクロージャーにもうないため、何も実行されていません。ディスクを選択し直してください。</translation>
    </message>
    <message>
        <source>Disks %1, which you chose, are no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>選択したディスク %1 はエンクロージャーにもうないため、何も実行されていません。ディスクを選択し直してください。</translation>
    </message>
</context>
<context>
    <name>SpareSettingPage</name>
    <message>
        <source>No available disks</source>
        <translation>使用可能なディスクがありません</translation>
    </message>
    <message>
        <source>No enclosure spare disks</source>
        <translation>エンクロージャースペアディスクがありません</translation>
    </message>
    <message>
        <source>Available Disks: %1</source>
        <translation>使用可能なディスク: %1</translation>
    </message>
    <message>
        <source>Enclosure Spare Disks</source>
        <translation>エンクロージャースペアディスク</translation>
    </message>
    <message>
        <source>Assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group.</source>
        <translation>ディスクを、すべての RAID グループ用のエンクロージャースペア、または特定の RAID グループ用の専用スペアとして割り当てます。</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID グループ:</translation>
    </message>
    <message>
        <source>All RAID Groups</source>
        <translation>すべての RAID グループ</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>RAID グループ %1</translation>
    </message>
    <message>
        <source>Dedicated Spare Disks</source>
        <translation>専用スペアディスク</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID タイプ:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>容量:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>ディスク %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Set as</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>エンクロージャースペア</translation>
    </message>
    <message>
        <source>Dedicated: RAID Group %1</source>
        <translation>専用: RAID グループ %1</translation>
    </message>
    <message>
        <source>Apply Spare Disks Settings</source>
        <translation>スペアディスク設定の適用</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>No dedicated spare disks</source>
        <translation>専用スペアディスクがありません</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>メンバーディスク</translation>
    </message>
    <message>
        <source>The answer of %1 to the new spare disk settings was lost on its way. The enclosure answers again: it took the new settings.</source>
        <translation>新しいスペアディスク設定に対する %1 の応答が途中で失われました。エンクロージャーは再び応答しています。新しい設定は適用されました。</translation>
    </message>
    <message>
        <source>%1 did not take the new spare disk settings. The spare disks page shows the settings the enclosure keeps.</source>
        <translation>%1 は新しいスペアディスク設定を適用しませんでした。スペアディスクのページには、エンクロージャーが保持している設定が表示されます。</translation>
    </message>
    <message>
        <source>The new spare disk settings for %1 were not applied: another enclosure was selected.</source>
        <translation>%1 の新しいスペアディスクの設定は適用されませんでした。別のエンクロージャーが選択されました。</translation>
    </message>
    <message>
        <source>Are you sure you want to apply the new RAID spare disk settings to %1?</source>
        <translation>新しい RAID スペアディスクの設定を %1 に適用しますか?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Protect your data, expand your storage</source>
        <translation>データを守り、ストレージを拡張</translation>
    </message>
</context>
<context>
    <name>TempAlertSetting</name>
    <message>
        <source>%1 refused the new warning temperature threshold.</source>
        <translation>%1 は新しい警告温度のしきい値を拒否しました。</translation>
    </message>
    <message>
        <source>Threshold must be between 55%1C and 69%1C.</source>
        <translation>しきい値は 55%1C～69%1C の範囲で指定してください。</translation>
    </message>
    <message>
        <source>Temperature threshold (%1C):</source>
        <translation>温度しきい値 (%1C):</translation>
    </message>
    <message>
        <source>Specify a temperature threshold for the device. When the temperature exceeds the threshold, the device will beep and the health status will change to &quot;Warning&quot;.</source>
        <translation>デバイスの温度しきい値を指定します。温度がしきい値を超えると、デバイスからビープ音が鳴り、状態が「警告」に変わります。</translation>
    </message>
    <message>
        <source>Device Temperature Threshold</source>
        <translation>デバイスの温度しきい値</translation>
    </message>
    <message>
        <source>Warning temperature</source>
        <translation>警告温度</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1 のアップデート</translation>
    </message>
</context>
<context>
    <name>UpgradeRaid</name>
    <message>
        <source>Add disks to expand RAID group capacity, or migrate to another RAID type.</source>
        <translation>ディスクを追加して RAID グループの容量を拡張するか、別の RAID タイプに移行します。</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>現在の構成:</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>シングルディスク (ディスク %1)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2)</source>
        <translation>RAID %1 (ディスク %2)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2) + Dedicated Spare (Disk %3)</source>
        <translation>RAID %1 (ディスク %2) + 専用スペア (ディスク %3)</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>容量: %1</translation>
    </message>
    <message>
        <source>Step 1.</source>
        <translation>ステップ 1.</translation>
    </message>
    <message>
        <source>Step 2.</source>
        <translation>ステップ 2.</translation>
    </message>
    <message>
        <source>Add disks:</source>
        <translation>ディスクを追加:</translation>
    </message>
    <message>
        <source>Select RAID type:</source>
        <translation>RAID タイプを選択:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>容量:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>変更前:</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>変更後:</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>RAID の拡張/移行</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>ディスク %1</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAID の拡張</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAID の移行</translation>
    </message>
    <message>
        <source>All data on the selected disks will be deleted. This process might take a long time. Are you sure you want to continue?</source>
        <translation>選択したディスク上のデータはすべて削除されます。この処理には長時間かかる場合があります。続行しますか?</translation>
    </message>
    <message>
        <source>Disks to Add</source>
        <translation>追加するディスク</translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation>アンマウントしています...</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>更新しています...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>検索しています...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>お待ちください...</translation>
    </message>
</context>
<context>
    <name>raidRecoveryDlg</name>
    <message>
        <source>RAID Group Recovery</source>
        <translation>RAID グループの復旧</translation>
    </message>
    <message>
        <source>%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has been detected, and then click &quot;Recover&quot;.</source>
        <translation>%1 が故障しました。誤ってディスクを取り外した場合は、ディスクを挿入し直して検出されたことを確認してから、「復旧」をクリックしてください。</translation>
    </message>
    <message>
        <source>If a disk failed and it cannot be detected or repaired, then the RAID group cannot be recovered.</source>
        <translation>ディスクが故障して検出も修復もできない場合、RAID グループは復旧できません。</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>復旧</translation>
    </message>
    <message>
        <source>Failed to recover RAID group. Please try RAID recovery again, or install new disks to create a new RAID group.</source>
        <translation>RAID グループを復旧できませんでした。RAID の復旧をもう一度試すか、新しいディスクを取り付けて新しい RAID グループを作成してください。</translation>
    </message>
</context>
</TS>
