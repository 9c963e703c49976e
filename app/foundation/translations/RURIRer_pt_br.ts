<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>BridgeChipAccess</name>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only root and members of the group &quot;%3&quot; may open it. Add your user to that group and log in again:
sudo usermod -aG %3 %1</source>
        <translation>Seu usuário %1 não pode abrir %2, o dispositivo pelo qual o chip de ponte é acessado: somente root e membros do grupo &quot;%3&quot; podem abri-lo. Adicione seu usuário a esse grupo e faça login novamente:
sudo usermod -aG %3 %1</translation>
    </message>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open it. Make sure your user may open the /dev/sg devices.</source>
        <translation>Seu usuário %1 não pode abrir %2, o dispositivo pelo qual o chip de ponte é acessado: somente %3 pode abri-lo. Verifique se seu usuário pode abrir os dispositivos /dev/sg.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure. %1</source>
        <translation>O Zelk Halvenor não consegue acessar os chips de ponte do gabinete. %1</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not usable. Load the &quot;sg&quot; kernel module and make sure your user may open the /dev/sg devices.</source>
        <translation>O Zelk Halvenor não consegue acessar os chips de ponte do gabinete: o driver SCSI genérico (sg) não está disponível. Carregue o módulo do kernel &quot;sg&quot; e verifique se seu usuário pode abrir os dispositivos /dev/sg.</translation>
    </message>
</context>
<context>
    <name>BuzzerSetting</name>
    <message>
        <source>%1 refused the new audio alert setting.</source>
        <translation>%1 recusou a nova configuração dos alertas sonoros.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>To configure audio alerts on this screen, the device&apos;s hardware audio alert switch must be set to &quot;On&quot;.</source>
        <translation>Para configurar os alertas sonoros nesta tela, a chave de hardware de alerta sonoro do dispositivo deve estar em &quot;On&quot;.</translation>
    </message>
    <message>
        <source>Turn audio alerts on or off.</source>
        <translation>Ative ou desative os alertas sonoros.</translation>
    </message>
    <message>
        <source>Edit Audio Alert Settings</source>
        <translation>Editar alertas sonoros</translation>
    </message>
</context>
<context>
    <name>CTDetector</name>
    <message>
        <source>Two devices answer as one enclosure</source>
        <translation>Dois dispositivos respondem como um só gabinete</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (MAC address %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Um dispositivo na conexão de rede %1 responde com a identidade (endereço MAC %2) do gabinete na conexão de rede %3. O Zelk Halvenor permanece com o gabinete em %3 e não toma esse dispositivo por ele. Verifique o que está conectado a %1.</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (serial number %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Um dispositivo na conexão de rede %1 responde com a identidade (número de série %2) do gabinete na conexão de rede %3. O Zelk Halvenor permanece com o gabinete em %3 e não toma esse dispositivo por ele. Verifique o que está conectado a %1.</translation>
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
        <translation>HTTP sem criptografia só é usado com este computador.</translation>
    </message>
    <message>
        <source>No update server is configured.</source>
        <translation>Nenhum servidor de atualização está configurado.</translation>
    </message>
    <message numerus="yes">
        <source>The answer is larger than %n byte(s).</source>
        <translation>
            <numerusform>A resposta é maior que %n byte.</numerusform>
            <numerusform>A resposta é maior que %n bytes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateRAID</name>
    <message>
        <source>Single can be selected when there is only one disk. Single mode is not RAID and does not provide any disk failure protection.
This RAID type should be paired with a data backup plan.</source>
        <translation>Disco único pode ser selecionado quando há apenas um disco. O modo Disco único não é RAID e não oferece proteção contra falha de disco.
Use este tipo de RAID junto com um plano de backup dos dados.</translation>
    </message>
    <message>
        <source>RAID 0 can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection.</source>
        <translation>RAID 0 pode ser selecionado quando há dois ou mais discos. Permite usar toda a capacidade dos discos, mas não oferece proteção contra falha de disco.</translation>
    </message>
    <message>
        <source>RAID 1 can be selected when two disks are available. It protects against one disk failure.
RAID 1 should be used when only two disks are available.</source>
        <translation>RAID 1 pode ser selecionado quando há dois discos. Protege contra a falha de um disco.
Use RAID 1 quando houver apenas dois discos.</translation>
    </message>
    <message>
        <source>JBOD can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection or performance benefits.</source>
        <translation>JBOD pode ser selecionado quando há dois ou mais discos. Permite usar toda a capacidade dos discos, mas não oferece proteção contra falha de disco nem ganho de desempenho.</translation>
    </message>
    <message>
        <source>RAID 5 can be selected when three disks are available. It protects against one disk failure.
RAID 5 is recommended for backups. It combines disk failure protection with high capacity and read performance.</source>
        <translation>RAID 5 pode ser selecionado quando há três discos. Protege contra a falha de um disco.
RAID 5 é recomendado para backups. Combina proteção contra falha de disco com alta capacidade e bom desempenho de leitura.</translation>
    </message>
    <message>
        <source>RAID 6 can be selected when four disks are available. It protects against two disks failures.
 RAID 6 is recommended for business and general storage use. It provided high disk failure protection and read performance.</source>
        <translation>RAID 6 pode ser selecionado quando há quatro discos. Protege contra a falha de dois discos.
 RAID 6 é recomendado para uso empresarial e armazenamento em geral. Oferece alta proteção contra falha de disco e bom desempenho de leitura.</translation>
    </message>
    <message>
        <source>RAID 10 can be selected when 4 disks are available. Every two disks are paired using RAID 1 for failure protection.
RAID 10 is recommended for application or database storage. You will lose half of the total storage space in exchange for high failure protection with optimized write performance.</source>
        <translation>RAID 10 pode ser selecionado quando há 4 discos. Os discos são pareados dois a dois em RAID 1 para proteção contra falhas.
RAID 10 é recomendado para aplicativos ou bancos de dados. Você perde metade do espaço total em troca de alta proteção contra falhas e desempenho de gravação otimizado.</translation>
    </message>
    <message>
        <source>Select one disk</source>
        <translation>Selecione um disco</translation>
    </message>
    <message>
        <source>Select at least 2 disks for JBOD</source>
        <translation>Selecione pelo menos 2 discos para JBOD</translation>
    </message>
    <message>
        <source>Select at least 2 disks for RAID 0</source>
        <translation>Selecione pelo menos 2 discos para RAID 0</translation>
    </message>
    <message>
        <source>Select 2 disks for RAID 1</source>
        <translation>Selecione 2 discos para RAID 1</translation>
    </message>
    <message>
        <source>Select at least 3 disks for RAID 5</source>
        <translation>Selecione pelo menos 3 discos para RAID 5</translation>
    </message>
    <message>
        <source>Select at least 4 disks for RAID 6</source>
        <translation>Selecione pelo menos 4 discos para RAID 6</translation>
    </message>
    <message>
        <source>Select 4 disks for RAID 10</source>
        <translation>Selecione 4 discos para RAID 10</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Selecionar discos -----</translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation>Criar grupo RAID</translation>
    </message>
    <message>
        <source>There are not enough disks to create a RAID group. Add new disks to the enclosure and replace any abnormal disks.</source>
        <translation>Não há discos suficientes para criar um grupo RAID. Adicione novos discos ao gabinete e substitua os discos com problema.</translation>
    </message>
    <message>
        <source>You are only allowed to create one RAID group.</source>
        <translation>Só é possível criar um grupo RAID.</translation>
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
        <translation>Prioridade de ressincronização:</translation>
    </message>
    <message>
        <source>Spare Disk:</source>
        <translation>Disco reserva:</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning:</source>
        <translation>Superprovisionamento de SSD:</translation>
    </message>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Reserve espaço nos SSDs para melhorar o desempenho de gravação e a vida útil dos discos. Para mais informações, clique &lt;a href=%1&gt;aqui&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>SSD over provisioning is not supported when using RAID 0 or JBOD.</source>
        <translation>O superprovisionamento de SSD não é compatível com RAID 0 ou JBOD.</translation>
    </message>
    <message>
        <source>Reserved Space:</source>
        <translation>Espaço reservado:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Settings</source>
        <translation>Saiba mais: configurações da chave de modo</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Prioridade ao serviço (velocidade baixa)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Padrão (velocidade média)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Prioridade à ressincronização (velocidade alta)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bom</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>The valid range is 1-%1%. This value cannot be increased later.</source>
        <translation>O intervalo válido é 1-%1%. Este valor não poderá ser aumentado depois.</translation>
    </message>
    <message>
        <source>The spare disk will automatically replace a failed disk in the RAID group.</source>
        <translation>O disco reserva substituirá automaticamente um disco com falha no grupo RAID.</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Saiba mais: posições da chave de modo</translation>
    </message>
    <message>
        <source>Not All Disks in the External RAID Enclosure are utilized</source>
        <translation>Nem todos os discos do gabinete RAID externo estão em uso</translation>
    </message>
    <message>
        <source>One or more disks have not been selected to create an external RAID group. Those disks will be set as enclosure spares until further configuration and cannot be used independently. Would you like to continue?</source>
        <translation>Um ou mais discos não foram selecionados para criar um grupo RAID externo. Até uma nova configuração, esses discos serão definidos como reservas do gabinete e não poderão ser usados individualmente. Deseja continuar?</translation>
    </message>
    <message>
        <source>After subtracting system reserved space, the selected disks can only provide %1 of storage space.</source>
        <translation>Descontado o espaço reservado do sistema, os discos selecionados oferecem apenas %1 de armazenamento.</translation>
    </message>
    <message>
        <source>The estimated capacity is smaller than the minimum allowable storage pool capacity (%1). Please select another disk combination.</source>
        <translation>A capacidade estimada é menor que a capacidade mínima permitida do pool de armazenamento (%1). Selecione outra combinação de discos.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All of the data on the selected disks will be deleted. Are you sure you want to continue?</source>
        <translation>Todos os dados dos discos selecionados serão excluídos. Tem certeza de que deseja continuar?</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>Nível de RAID</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Discos membros</translation>
    </message>
    <message>
        <source>Resync Priority</source>
        <translation>Prioridade de ressincronização</translation>
    </message>
    <message>
        <source>Spare Disk Information</source>
        <translation>Informações de discos reserva</translation>
    </message>
    <message>
        <source>Spare Disks</source>
        <translation>Discos reserva</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning</source>
        <translation>Superprovisionamento de SSD</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Espaço reservado</translation>
    </message>
</context>
<context>
    <name>CreateRAIDPage</name>
    <message>
        <source>No RAID Groups</source>
        <translation>Nenhum grupo RAID</translation>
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
        <translation>O Zelk Halvenor foi encerrado enquanto o superprovisionamento de SSD do grupo RAID %2 em %1 era alterado. Agora que o gabinete foi lido novamente, ele mostra a nova porcentagem.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure still shows the percentage it had. Please try again.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto o superprovisionamento de SSD do grupo RAID %2 em %1 era alterado. Agora que o gabinete foi lido novamente, ele ainda mostra a porcentagem que tinha. Tente novamente.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure shows the new spare disks.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto os discos reserva de %1 eram alterados. Agora que o gabinete foi lido novamente, ele mostra os novos discos reserva.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto os discos reserva de %1 eram alterados. Agora que o gabinete foi lido novamente, ele não mostra todas as alterações. Verifique os discos reserva dele e tente novamente.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure shows the new setting.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto a configuração dos alertas sonoros de %1 era alterada. Agora que o gabinete foi lido novamente, ele mostra a nova configuração.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure still shows the setting it had. Please try again.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto a configuração dos alertas sonoros de %1 era alterada. Agora que o gabinete foi lido novamente, ele ainda mostra a configuração que tinha. Tente novamente.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure shows the new fan mode.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto o modo do ventilador de %1 era alterado. Agora que o gabinete foi lido novamente, ele mostra o novo modo do ventilador.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure still shows the fan mode it had. Please try again.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto o modo do ventilador de %1 era alterado. Agora que o gabinete foi lido novamente, ele ainda mostra o modo do ventilador que tinha. Tente novamente.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure shows the new threshold.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto o limite de aviso de temperatura de %1 era alterado. Agora que o gabinete foi lido novamente, ele mostra o novo limite.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure still shows the threshold it had. Please try again.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto o limite de aviso de temperatura de %1 era alterado. Agora que o gabinete foi lido novamente, ele ainda mostra o limite que tinha. Tente novamente.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure shows the new schedule.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto o agendamento da depuração de %1 era alterado. Agora que o gabinete foi lido novamente, ele mostra o novo agendamento.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure still shows the schedule it had. Please try again.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto o agendamento da depuração de %1 era alterado. Agora que o gabinete foi lido novamente, ele ainda mostra o agendamento que tinha. Tente novamente.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the enclosure took them is not known: look at its settings.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto aplicava novas configurações a %1, que não respondia. Não se sabe se o gabinete as aceitou: verifique as configurações.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure shows its new name, %2.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto %1 era renomeado. Agora que o gabinete foi lido novamente, ele mostra seu novo nome, %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure still shows its old name. Please try again.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto %1 era renomeado. Agora que o gabinete foi lido novamente, ele ainda mostra seu nome antigo. Tente novamente.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure shows the new priority.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto a prioridade de ressincronização do grupo RAID %1 em %2 era alterada. Agora que o gabinete foi lido novamente, ele mostra a nova prioridade.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure still shows the priority it had. Please try again.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto a prioridade de ressincronização do grupo RAID %1 em %2 era alterada. Agora que o gabinete foi lido novamente, ele ainda mostra a prioridade que tinha. Tente novamente.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made the change is not known: look at its RAID groups.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto configurava os grupos RAID de %1. Não se sabe se o gabinete fez a alteração: verifique os grupos RAID dele.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the expansion.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto o grupo RAID %2 em %1 era expandido. Agora que o gabinete foi lido novamente, ele mostra a expansão.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto o grupo RAID %2 em %1 era expandido. Agora que o gabinete foi lido novamente, ele mostra o grupo RAID como estava. Tente novamente.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the migration.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto o grupo RAID %2 em %1 era migrado. Agora que o gabinete foi lido novamente, ele mostra a migração.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto o grupo RAID %2 em %1 era migrado. Agora que o gabinete foi lido novamente, ele mostra o grupo RAID como estava. Tente novamente.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows the new RAID group.</source>
        <translation>O serviço Zelk Halvenor parou enquanto o grupo RAID era criado em %1. Agora que ele voltou a funcionar, o gabinete mostra o novo grupo RAID.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>O serviço Zelk Halvenor parou enquanto o grupo RAID era criado em %1. Agora que ele voltou a funcionar, o gabinete não mostra nenhum grupo RAID novo. Tente novamente.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows the new RAID group.</source>
        <translation>%1 está conectado novamente e mostra o novo grupo RAID.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 está conectado novamente e não mostra nenhum grupo RAID novo. Tente novamente.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new RAID group.</source>
        <translation>%1 responde novamente e mostra o novo grupo RAID.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 responde novamente e não mostra nenhum grupo RAID novo. Tente novamente.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows the new RAID group.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto o grupo RAID era criado em %1. Agora que o gabinete foi lido novamente, ele mostra o novo grupo RAID.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto o grupo RAID era criado em %1. Agora que o gabinete foi lido novamente, ele não mostra nenhum grupo RAID novo. Tente novamente.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure shows that the RAID group was removed.</source>
        <translation>O serviço Zelk Halvenor parou enquanto o grupo RAID de %1 era removido. Agora que ele voltou a funcionar, o gabinete mostra que o grupo RAID foi removido.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>O serviço Zelk Halvenor parou enquanto o grupo RAID de %1 era removido. Agora que ele voltou a funcionar, o gabinete ainda mostra o grupo RAID. Tente novamente.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows that the RAID group was removed.</source>
        <translation>%1 está conectado novamente e mostra que o grupo RAID foi removido.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 está conectado novamente e ainda mostra o grupo RAID. Tente novamente.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows that the RAID group was removed.</source>
        <translation>%1 responde novamente e mostra que o grupo RAID foi removido.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 responde novamente e ainda mostra o grupo RAID. Tente novamente.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure shows that the RAID group was removed.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto o grupo RAID de %1 era removido. Agora que o gabinete foi lido novamente, ele mostra que o grupo RAID foi removido.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>O Zelk Halvenor foi encerrado enquanto o grupo RAID de %1 era removido. Agora que o gabinete foi lido novamente, ele ainda mostra o grupo RAID. Tente novamente.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it took the new settings is not known: look at its settings.</source>
        <translation>%1 responde novamente, mas não se sabe se ele aceitou as novas configurações: verifique as configurações dele.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it made the change is not known: look at its RAID groups.</source>
        <translation>%1 responde novamente, mas não se sabe se ele fez a alteração: verifique os grupos RAID dele.</translation>
    </message>
    <message>
        <source>%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the enclosure answers again.</source>
        <translation>%1 não respondeu, por isso ainda não se sabe se ele fez a alteração. Você será informado aqui assim que o gabinete responder novamente.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows its new name, %2.</source>
        <translation>%1 responde novamente e mostra seu novo nome, %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows its old name. Please try again.</source>
        <translation>%1 responde novamente e ainda mostra seu nome antigo. Tente novamente.</translation>
    </message>
    <message>
        <source>%2 answers again, and it shows the new resync priority of RAID Group %1.</source>
        <translation>%2 responde novamente e mostra a nova prioridade de ressincronização do grupo RAID %1.</translation>
    </message>
    <message>
        <source>%2 answers again, and it still shows the resync priority RAID Group %1 had. Please try again.</source>
        <translation>%2 responde novamente e ainda mostra a prioridade de ressincronização que o grupo RAID %1 tinha. Tente novamente.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2.</source>
        <translation>%1 responde novamente e mostra o novo superprovisionamento de SSD do grupo RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 had. Please try again.</source>
        <translation>%1 responde novamente e ainda mostra o superprovisionamento de SSD que o grupo RAID %2 tinha. Tente novamente.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows RAID Group %2 as it was. Please try again.</source>
        <translation>%1 responde novamente e mostra o grupo RAID %2 como estava. Tente novamente.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the expansion of RAID Group %2.</source>
        <translation>%1 responde novamente e mostra a expansão do grupo RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the migration of RAID Group %2.</source>
        <translation>%1 responde novamente e mostra a migração do grupo RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new spare disks.</source>
        <translation>%1 responde novamente e mostra os novos discos reserva.</translation>
    </message>
    <message>
        <source>%1 answers again, and it does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>%1 responde novamente, mas não mostra todas as alterações. Verifique os discos reserva dele e tente novamente.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new setting.</source>
        <translation>%1 responde novamente e mostra a nova configuração.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the setting it had. Please try again.</source>
        <translation>%1 responde novamente e ainda mostra a configuração que tinha. Tente novamente.</translation>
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
        <translation>Nome do dispositivo:</translation>
    </message>
    <message>
        <source>Give the device a custom name to help identify it more easily.</source>
        <translation>Dê um nome personalizado ao dispositivo para identificá-lo com mais facilidade.</translation>
    </message>
    <message>
        <source>The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, - (hyphen).</source>
        <translation>O nome deve ter de 1 a 14 caracteres dos seguintes grupos: A-Z, a-z, 0-9, - (hífen).</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Renomear dispositivo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure could not be reached.</source>
        <translation>O nome de %1 não foi alterado porque não foi possível acessar o gabinete.</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure refused the new name.</source>
        <translation>O nome de %1 não foi alterado porque o gabinete recusou o novo nome.</translation>
    </message>
</context>
<context>
    <name>DiskComboBox</name>
    <message>
        <source>Capacity: %1</source>
        <translation>Capacidade: %1</translation>
    </message>
    <message>
        <source>SSDs and HDDs can not be used in the same RAID group</source>
        <translation>SSDs e HDDs não podem ser usados no mesmo grupo RAID</translation>
    </message>
    <message>
        <source>A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect the disks.</source>
        <translation>Um grupo RAID só pode conter discos do mesmo tipo (todos HDD ou todos SSD). Selecione os discos novamente.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source> (Capacity: %1)</source>
        <translation> (Capacidade: %1)</translation>
    </message>
</context>
<context>
    <name>DiskDetailsPanel</name>
    <message>
        <source>Good</source>
        <translation>Bom</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>Informações S.M.A.R.T.:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacidade:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Tipo de barramento:</translation>
    </message>
    <message>
        <source>Power-on hours:</source>
        <translation>Horas ligado:</translation>
    </message>
    <message>
        <source>Total host writes:</source>
        <translation>Total gravado pelo host:</translation>
    </message>
    <message>
        <source>Total NAND writes:</source>
        <translation>Total gravado na NAND:</translation>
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
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Mais informações</translation>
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
        <translation>Capacidade</translation>
    </message>
    <message>
        <source>RAID Group / Spare</source>
        <translation>Grupo RAID / Reserva</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>All disks</source>
        <translation>Todos os discos</translation>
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
        <translation>Um adaptador RAID externo PXA está instalado no seguinte dispositivo RAID Zelk:
Dispositivo: %1 (%2)
Disco: %3
Esta configuração não é compatível. O adaptador RAID PXA deve ser instalado em um computador ou NAS.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Configuração de dispositivo RAID externo incompatível</translation>
    </message>
    <message>
        <source>Scan Disks for Bad Blocks</source>
        <translation>Verificar blocos defeituosos nos discos</translation>
    </message>
    <message>
        <source>Are you sure you want to stop scanning disks for bad blocks?</source>
        <translation>Tem certeza de que deseja interromper a verificação de blocos defeituosos?</translation>
    </message>
    <message>
        <source>This might take a long time. Continue?</source>
        <translation>Isso pode demorar bastante. Continuar?</translation>
    </message>
    <message>
        <source>Enable SSD Trim?</source>
        <translation>Ativar SSD Trim?</translation>
    </message>
    <message>
        <source>SSD Trim has been enabled.</source>
        <translation>SSD Trim foi ativado.</translation>
    </message>
    <message>
        <source>Estimated remaining life is a manufacturer-specific value calculated by the disk&apos;s firmware. When the value reaches 0, you should replace the disk.

This information is only available for SSDs.</source>
        <translation>A vida útil restante estimada é um valor próprio do fabricante, calculado pelo firmware do disco. Quando chegar a 0, substitua o disco.

Esta informação está disponível apenas para SSDs.</translation>
    </message>
    <message>
        <source>SSD Trim cleans deleted data blocks on the disk to maintain SSD write performance.</source>
        <translation>SSD Trim limpa os blocos de dados excluídos no disco para manter o desempenho de gravação do SSD.</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>Interromper verificação</translation>
    </message>
    <message>
        <source>Scan for Bad Blocks</source>
        <translation>Verificar blocos defeituosos</translation>
    </message>
    <message numerus="yes">
        <source>S.M.A.R.T. polling time: %n minute(s)</source>
        <translation>
            <numerusform>Intervalo de consulta S.M.A.R.T.: %n minuto</numerusform>
            <numerusform>Intervalo de consulta S.M.A.R.T.: %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bom</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>Grupo RAID %1</translation>
    </message>
    <message>
        <source>Dedicated Spare</source>
        <translation>Reserva dedicada</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Reserva do gabinete</translation>
    </message>
    <message>
        <source>Disk %1
%2</source>
        <translation>Disco %1
%2</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Verificando blocos defeituosos...(%1%)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>power-on time: days, hours</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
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
        <translation>Intervalo de consulta S.M.A.R.T.</translation>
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
        <translation>Ações</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Desmarcar</translation>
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
        <translation>O download parou.</translation>
    </message>
    <message>
        <source>The download address does not name a file this program can use.</source>
        <translation>O endereço de download não aponta para um arquivo que este programa possa usar.</translation>
    </message>
    <message>
        <source>Downloads use HTTPS.</source>
        <translation>Os downloads usam HTTPS.</translation>
    </message>
    <message>
        <source>Could not write into %1.</source>
        <translation>Não foi possível gravar em %1.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>O download foi cancelado.</translation>
    </message>
    <message>
        <source>Could not write the downloaded file.</source>
        <translation>Não foi possível gravar o arquivo baixado.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>O servidor respondeu %1.</translation>
    </message>
    <message>
        <source>The downloaded file has the wrong size.</source>
        <translation>O arquivo baixado tem tamanho incorreto.</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>O arquivo baixado está danificado.</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>Não foi possível salvar %1.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the file is larger than %1, and no package is that large.</source>
        <translation>O download foi interrompido e o arquivo parcial foi removido: o arquivo é maior que %1, e nenhum pacote é tão grande.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the server sent more than the length it announced.</source>
        <translation>O download foi interrompido e o arquivo parcial foi removido: o servidor enviou mais dados do que havia anunciado.</translation>
    </message>
    <message>
        <source>The server sent the file in an encoding that was not asked for (%1).</source>
        <translation>O servidor enviou o arquivo em uma codificação que não foi solicitada (%1).</translation>
    </message>
</context>
<context>
    <name>EnclosurePicture</name>
    <message>
        <source>Disk %1: Error</source>
        <translation>Disco %1: erro</translation>
    </message>
    <message>
        <source>Disk %1: Warning</source>
        <translation>Disco %1: aviso</translation>
    </message>
    <message>
        <source>Disk %1: Good</source>
        <translation>Disco %1: bom</translation>
    </message>
    <message>
        <source>Disk %1: Empty</source>
        <translation>Disco %1: vazio</translation>
    </message>
    <message>
        <source>Disk Slots</source>
        <translation>Baias de disco</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Gabinete</translation>
    </message>
    <message>
        <source>Enclosure Information</source>
        <translation>Informações do gabinete</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation>Logs do sistema</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>Nenhum dado para exibir</translation>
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
        <translation>itens</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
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
        <translation>Itens exibidos: %1-%2, total: %3</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation>Não foi possível salvar o log de eventos em %1.
%2</translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation>Não foi possível limpar os logs do sistema.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Log de eventos</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Palavra-chave</translation>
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
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>FWInfoPage</name>
    <message>
        <source>Unable to retrieve the latest firmware version.</source>
        <translation>Não foi possível obter a versão de firmware mais recente.</translation>
    </message>
    <message>
        <source>Unable to check for firmware updates. No network connection is available.</source>
        <translation>Não foi possível verificar atualizações de firmware. Nenhuma conexão de rede disponível.</translation>
    </message>
    <message>
        <source>Connect to the Internet to check for the latest firmware, or manually update using a local file.</source>
        <translation>Conecte-se à Internet para verificar o firmware mais recente ou atualize manualmente com um arquivo local.</translation>
    </message>
    <message>
        <source>New firmware is available.</source>
        <translation>Há um novo firmware disponível.</translation>
    </message>
    <message>
        <source>Unmount Volumes and Restart Enclosure to Finish the Update</source>
        <translation>Desmonte os volumes e reinicie o gabinete para concluir a atualização</translation>
    </message>
    <message>
        <source>Checking the latest firmware version...</source>
        <translation>Verificando a versão de firmware mais recente...</translation>
    </message>
    <message>
        <source>The latest firmware version is installed.</source>
        <translation>A versão de firmware mais recente está instalada.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Versão atual do firmware:</translation>
    </message>
    <message>
        <source>Latest firmware version:</source>
        <translation>Versão mais recente do firmware:</translation>
    </message>
    <message>
        <source>Update method:</source>
        <translation>Método de atualização:</translation>
    </message>
    <message>
        <source>Automatically install the latest firmware version</source>
        <translation>Instalar automaticamente a versão de firmware mais recente</translation>
    </message>
    <message>
        <source>Select a local firmware file:</source>
        <translation>Selecionar um arquivo de firmware local:</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Download Debug Log</source>
        <translation>Baixar log de depuração</translation>
    </message>
    <message>
        <source>Go to </source>
        <translation>Acesse </translation>
    </message>
    <message>
        <source> to manually download firmware updates</source>
        <translation> para baixar manualmente as atualizações de firmware</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>Selecionar arquivo de firmware</translation>
    </message>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>Arquivos de firmware (*.img)</translation>
    </message>
    <message>
        <source>Failed to open the firmware file.</source>
        <translation>Não foi possível abrir o arquivo de firmware.</translation>
    </message>
    <message>
        <source>Cannot downgrade firmware.</source>
        <translation>Não é possível fazer downgrade do firmware.</translation>
    </message>
    <message>
        <source>The new firmware has been written to the enclosure. To start it, unmount all volumes and then restart the enclosure.</source>
        <translation>O novo firmware foi gravado no gabinete. Para iniciá-lo, desmonte todos os volumes e reinicie o gabinete.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Firmware File</source>
        <translation>Arquivo de firmware</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Não foi possível acessar o servidor de atualização.</translation>
    </message>
    <message>
        <source>Update server: %1. You can update manually using a local file.</source>
        <translation>Servidor de atualização: %1. Você pode atualizar manualmente com um arquivo local.</translation>
    </message>
    <message>
        <source>The installed firmware version could not be compared with the latest release.</source>
        <translation>Não foi possível comparar a versão de firmware instalada com a versão mais recente publicada.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; does not match the %2. Firmware files carry the name of the model they are for; use the file under the name it was published with.</source>
        <translation>O nome de arquivo &quot;%1&quot; não corresponde ao %2. Os arquivos de firmware trazem o nome do modelo a que se destinam; use o arquivo com o nome com que foi publicado.</translation>
    </message>
    <message>
        <source>The downloaded firmware is not the latest release that the update server lists. Nothing was installed.</source>
        <translation>O firmware baixado não é a versão mais recente indicada pelo servidor de atualização. Nada foi instalado.</translation>
    </message>
    <message>
        <source>This firmware file is for the %1 and cannot be installed on the %2. Nothing was sent to the enclosure.</source>
        <translation>Este arquivo de firmware é para o %1 e não pode ser instalado no %2. Nada foi enviado ao gabinete.</translation>
    </message>
    <message>
        <source>The installed firmware version cannot be read.</source>
        <translation>Não é possível ler a versão do firmware instalado.</translation>
    </message>
    <message>
        <source>The latest firmware version could not be checked.</source>
        <translation>Não foi possível verificar a versão de firmware mais recente.</translation>
    </message>
    <message>
        <source>Check again, or update manually using a local file.</source>
        <translation>Verifique novamente ou atualize manualmente usando um arquivo local.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Verificar novamente</translation>
    </message>
    <message>
        <source>The latest firmware version was not checked.</source>
        <translation>A versão de firmware mais recente não foi verificada.</translation>
    </message>
    <message>
        <source>Check now, or update manually using a local file.</source>
        <translation>Verifique agora ou atualize manualmente usando um arquivo local.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>The last firmware update of this enclosure did not finish.</source>
        <translation>A última atualização de firmware deste gabinete não foi concluída.</translation>
    </message>
    <message>
        <source>The enclosure was disconnected while its firmware was being updated. Update the firmware again.</source>
        <translation>O gabinete foi desconectado enquanto seu firmware era atualizado. Atualize o firmware novamente.</translation>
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
        <translation>Para mais informações, baixe o guia do usuário em %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Select an external RAID device model to view all of its Mode switch positions.</source>
        <translation>Selecione um modelo de dispositivo RAID externo para ver todas as posições da chave de modo.</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Posições da chave de modo</translation>
    </message>
</context>
<context>
    <name>FWUpdateRemind</name>
    <message>
        <source>The firmware that you are trying to install is older than the currently installed version. Downgrading the firmware might result in data loss or data corruption, and certain features might stop working.

Ensure to back up all data on the device before downgrading. Zelk is not responsible for any data loss or other damage that result from this action.</source>
        <translation>O firmware que você está tentando instalar é mais antigo que a versão instalada. O downgrade do firmware pode causar perda ou corrupção de dados, e alguns recursos podem deixar de funcionar.

Faça backup de todos os dados do dispositivo antes do downgrade. A Zelk não se responsabiliza por perda de dados ou outros danos decorrentes desta ação.</translation>
    </message>
    <message>
        <source>I have read the above and understand the risks of downgrading the firmware.</source>
        <translation>Li o texto acima e entendo os riscos do downgrade do firmware.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Firmware Downgrade Warning</source>
        <translation>Aviso de downgrade do firmware</translation>
    </message>
</context>
<context>
    <name>FanSetting</name>
    <message>
        <source>%1 refused the new fan mode.</source>
        <translation>%1 recusou o novo modo do ventilador.</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Modo do ventilador:</translation>
    </message>
    <message>
        <source>When set to Auto, the fan speed changes automatically according to the internal temperature of the device.</source>
        <translation>No modo Auto, a velocidade do ventilador muda automaticamente conforme a temperatura interna do dispositivo.</translation>
    </message>
    <message>
        <source>Configure Fan Mode</source>
        <translation>Configurar modo do ventilador</translation>
    </message>
</context>
<context>
    <name>GroupChangeRule</name>
    <message>
        <source>The RAID group is degraded: one of its disks is missing or has failed. Put a good disk in its place and wait until the group is rebuilt, then try again.</source>
        <translation>O grupo RAID está degradado: um de seus discos está ausente ou com falha. Coloque um disco bom no lugar dele, aguarde a reconstrução do grupo e tente novamente.</translation>
    </message>
    <message>
        <source>The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.</source>
        <translation>O grupo RAID está sendo reconstruído. Aguarde o fim da reconstrução e tente novamente.</translation>
    </message>
    <message>
        <source>The RAID group has failed: it can no longer be changed.</source>
        <translation>O grupo RAID está com falha: não pode mais ser alterado.</translation>
    </message>
    <message>
        <source>A task associated with the selected RAID group is still running. Wait until the task has finished and try again.</source>
        <translation>Uma tarefa do grupo RAID selecionado ainda está em execução. Aguarde a conclusão e tente novamente.</translation>
    </message>
    <message>
        <source>The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the group takes no change until its state is known again.</source>
        <translation>O gabinete informa um estado do grupo RAID que o Zelk Halvenor não conhece: o grupo não aceita alterações até que seu estado seja conhecido novamente.</translation>
    </message>
</context>
<context>
    <name>InfoPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>InitInfoPage</name>
    <message>
        <source>Device initialization might take a long time. Initialization time depends on the size of the installed disks.</source>
        <translation>A inicialização do dispositivo pode demorar bastante. O tempo depende do tamanho dos discos instalados.</translation>
    </message>
    <message>
        <source>Some of the disks were previously installed in a KV-CT:
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>Alguns discos já foram instalados em um KV-CT:
- Clique em Inicializar dispositivo para restaurar as configurações padrão do KV-CT e excluir todos os dados dos discos.
- Clique em Restaurar configuração de armazenamento para restaurar as configurações de armazenamento (mas não as do dispositivo) sem excluir os dados dos discos.</translation>
    </message>
    <message>
        <source>Failed to initializing. Please try again.</source>
        <translation>Falha ao inicializar. Tente novamente.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>No disks detected. Install one or more disks to initialize the device.</source>
        <translation>Nenhum disco detectado. Instale um ou mais discos para inicializar o dispositivo.</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Inicializar dispositivo</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Restaurar configuração de armazenamento</translation>
    </message>
    <message>
        <source>Click Initialize Device to start using the %1.</source>
        <translation>Clique em Inicializar dispositivo para começar a usar o %1.</translation>
    </message>
    <message>
        <source>Enclosure not initialized</source>
        <translation>Gabinete não inicializado</translation>
    </message>
    <message>
        <source>%1 did not answer whether the storage configuration on its disks can be restored. Zelk Halvenor asks it again.
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>%1 não respondeu se a configuração de armazenamento dos seus discos pode ser restaurada. O Zelk Halvenor pergunta novamente.
- Clique em Inicializar dispositivo para restaurar as configurações padrão do KV-CT e excluir todos os dados dos discos.
- Clique em Restaurar configuração de armazenamento para restaurar as configurações de armazenamento (mas não as do dispositivo) sem excluir os dados dos discos.</translation>
    </message>
</context>
<context>
    <name>KavoToolTip</name>
    <message>
        <source>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Learn more: Mode Switch Positions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Saiba mais: posições da chave de modo&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>KavoToolTip2</name>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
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
        <translation>Capacidade:</translation>
    </message>
    <message>
        <source>RAID group:</source>
        <translation>Grupo RAID:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>Informações S.M.A.R.T.:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Tipo de barramento:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Vida útil restante estimada:</translation>
    </message>
    <message>
        <source>Disk %1 Information</source>
        <translation>Informações do disco %1</translation>
    </message>
    <message>
        <source>&lt;u&gt;Error&lt;/u&gt;</source>
        <translation>&lt;u&gt;Erro&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Warning&lt;/u&gt;</source>
        <translation>&lt;u&gt;Aviso&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Good&lt;/u&gt;</source>
        <translation>&lt;u&gt;Bom&lt;/u&gt;</translation>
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
        <translation>Integridade do gabinete:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>Enclosure model:</source>
        <translation>Modelo do gabinete:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Número de série:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Versão do firmware:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Tipo de barramento:</translation>
    </message>
    <message>
        <source>System temperature:</source>
        <translation>Temperatura do sistema:</translation>
    </message>
    <message>
        <source>System fan speed:</source>
        <translation>Velocidade do ventilador do sistema:</translation>
    </message>
    <message>
        <source>System fan %1 speed:</source>
        <translation>Velocidade do ventilador do sistema %1:</translation>
    </message>
    <message>
        <source>CPU fan speed:</source>
        <translation>Velocidade do ventilador da CPU:</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Modo do ventilador:</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>Informações de %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bom</translation>
    </message>
</context>
<context>
    <name>LanguageSupport</name>
    <message>
        <source>English</source>
        <comment>native name of the language of this translation</comment>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale of this translation: language_TERRITORY, e.g. de_DE</comment>
        <translation>pt_BR</translation>
    </message>
</context>
<context>
    <name>LicenseInfo</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>LocateNAS</name>
    <message>
        <source>Locating Enclosure</source>
        <translation>Localizando gabinete</translation>
    </message>
    <message>
        <source>Locating %1 (Serial No. %2)...</source>
        <translation>Localizando %1 (nº de série %2)...</translation>
    </message>
    <message>
        <source>The drive LEDs will blink and the enclosure will beep until you press &quot;Stop&quot;.</source>
        <translation>Os LEDs das unidades piscarão e o gabinete emitirá bipes até você pressionar &quot;Parar&quot;.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Select device:</source>
        <translation>Selecionar dispositivo:</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>Conexão %1</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>RAID Overview</source>
        <translation>Visão geral do RAID</translation>
    </message>
    <message>
        <source>You can click &quot; + Storage&quot; to create a RAID group or format the individual disk to use as a storage space.</source>
        <translation>Clique em &quot; + Storage&quot; para criar um grupo RAID ou formatar o disco individual para usá-lo como espaço de armazenamento.</translation>
    </message>
    <message>
        <source>RAID
Configuration</source>
        <translation>Configuração
de RAID</translation>
    </message>
    <message>
        <source>Disk
Information</source>
        <translation>Informações
dos discos</translation>
    </message>
    <message>
        <source>Spare Disk
Settings</source>
        <translation>Discos
reserva</translation>
    </message>
    <message>
        <source>Firmware
Information</source>
        <translation>Informações
do firmware</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Software de código aberto &amp;&amp; de terceiros</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Início rápido</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guia do usuário</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Posições da chave de modo</translation>
    </message>
    <message>
        <source>Serial No.: %1</source>
        <translation>Nº de série: %1</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 Grupo RAID %2</translation>
    </message>
    <message>
        <source>Disk Overview</source>
        <translation>Visão geral dos discos</translation>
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
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Edit Alert</source>
        <translation>Editar alerta</translation>
    </message>
    <message>
        <source>Unmount Volumes</source>
        <translation>Desmontar volumes</translation>
    </message>
    <message>
        <source>About Zelk Halvenor</source>
        <translation>Sobre o Zelk Halvenor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Com falha</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Não formatado</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Não reconhecido</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>The external RAID device contains two degraded RAID 1 groups. To rebuild one of the groups, disconnect the RAID device and then replace one of the drives with a new drive.</source>
        <translation>O dispositivo RAID externo contém dois grupos RAID 1 degradados. Para reconstruir um deles, desconecte o dispositivo RAID e substitua uma das unidades por uma nova.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Se o dispositivo host parar de alimentar o %1, a reconstrução do RAID será pausada até a energia ser restabelecida.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>O %1 entrará em suspensão e pausará a reconstrução do RAID quando um cabo USB for desconectado do gabinete ou o computador host entrar em hibernação, espera ou suspensão.
O %1 retomará a reconstrução do RAID ao sair da suspensão.</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>Reconstrução do RAID</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Log de eventos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Gabinete</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>Não responde</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
</context>
<context>
    <name>NoDevicePage</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Software de código aberto &amp;&amp; de terceiros</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Início rápido</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Posições da chave de modo</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guia do usuário</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>Nenhum dispositivo encontrado</translation>
    </message>
    <message>
        <source>Ensure that the external storage device is powered on and connected to your computer. If your computer cannot detect the device, disconnect then reconnect the device to the computer. Alternatively, power off the device, disconnect then reconnect the power cord to the device, and power on the device again.</source>
        <translation>Verifique se o dispositivo de armazenamento externo está ligado e conectado ao computador. Se o computador não detectar o dispositivo, desconecte-o e conecte-o novamente. Você também pode desligar o dispositivo, desconectar e reconectar o cabo de alimentação e ligá-lo novamente.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be reached. They are shown again as soon as the service runs again.</source>
        <translation>O serviço Zelk Halvenor parou, por isso os gabinetes conectados por USB não podem ser acessados. Eles voltarão a aparecer assim que o serviço voltar a funcionar.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Log de eventos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not create the connection for its service (%1), so enclosures connected by USB cannot be reached. Check that the service is installed and that you are a member of the group &quot;%2&quot; (log out and log in again after joining it), then restart Zelk Halvenor.</source>
        <translation>O Zelk Halvenor não conseguiu criar a conexão para o seu serviço (%1), por isso os gabinetes conectados por USB não podem ser acessados. Verifique se o serviço está instalado e se você é membro do grupo &quot;%2&quot; (saia e entre novamente na sessão depois de entrar no grupo) e, em seguida, reinicie o Zelk Halvenor.</translation>
    </message>
    <message>
        <source>Your user account may not use the Zelk Halvenor service, so enclosures connected by USB cannot be reached. Ask your administrator to add you to the group &quot;%1&quot;, then log out and log in again.</source>
        <translation>Sua conta de usuário não tem permissão para usar o serviço do Zelk Halvenor, por isso os gabinetes conectados por USB não podem ser acessados. Peça ao administrador que adicione você ao grupo &quot;%1&quot; e, em seguida, saia e entre novamente na sessão.</translation>
    </message>
    <message>
        <source>An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found over its network link: check that the Thunderbolt or USB network link to it is up, and that the firewall lets UDP port 8097 in on that link.</source>
        <translation>Um gabinete com controlador próprio (KV-514CT, KV-516CT, KV-518CT, KV-518DT) é encontrado pela sua conexão de rede: verifique se a conexão de rede Thunderbolt ou USB com ele está ativa e se o firewall permite a entrada pela porta UDP 8097 nessa conexão.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service is in use by another user&apos;s Zelk Halvenor, so enclosures connected by USB cannot be reached for now. They are shown as soon as the service is free.</source>
        <translation>O serviço Zelk Halvenor está em uso pelo Zelk Halvenor de outro usuário, por isso os gabinetes conectados por USB não podem ser acessados por enquanto. Eles aparecerão assim que o serviço estiver livre.</translation>
    </message>
    <message>
        <source>A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, so it cannot be shown. %2</source>
        <translation>Um gabinete com controlador próprio responde em %1, mas recusa a senha do Zelk Halvenor, por isso não pode ser exibido. %2</translation>
    </message>
    <message>
        <source>Reading the enclosures connected by USB...</source>
        <translation>Lendo os gabinetes conectados por USB...</translation>
    </message>
</context>
<context>
    <name>OptionFailure</name>
    <message>
        <source>%1 could not be reached, so whether it took the new setting is not known.</source>
        <translation>Não foi possível contatar %1, portanto não se sabe se ele aplicou a nova configuração.</translation>
    </message>
</context>
<context>
    <name>PrioritySetting</name>
    <message>
        <source>Resync Priority</source>
        <translation>Prioridade de ressincronização</translation>
    </message>
    <message>
        <source>Resync Priority:</source>
        <translation>Prioridade de ressincronização:</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Prioridade ao serviço (velocidade baixa)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Padrão (velocidade média)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Prioridade à ressincronização (velocidade alta)</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure could not be reached.</source>
        <translation>A prioridade de ressincronização do grupo RAID %1 em %2 não foi alterada porque não foi possível acessar o gabinete.</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure refused the change.</source>
        <translation>A prioridade de ressincronização do grupo RAID %1 em %2 não foi alterada porque o gabinete recusou a alteração.</translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Não desligue nem desconecte o dispositivo, não desligue o computador host e não saia do Zelk Halvenor até que o processo termine.</translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation>Atualizando firmware...</translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation>Removendo RAID...</translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation>Criando RAID...</translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>O processo pode demorar, dependendo do tamanho do grupo RAID criado. Não desligue nem desconecte o dispositivo, não desligue o computador host e não saia do Zelk Halvenor até que o processo termine.</translation>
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
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation>Falha ao inicializar o dispositivo</translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation>Falha ao restaurar a configuração de armazenamento</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Restaurar configuração de armazenamento</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Inicializar dispositivo</translation>
    </message>
    <message>
        <source>The firmware package does not fit %1, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>O pacote de firmware não é compatível com %1, portanto nada foi gravado. O gabinete mantém o firmware atual e pode ser usado e reiniciado como antes.</translation>
    </message>
    <message>
        <source>%1 refused the firmware image, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>%1 recusou a imagem de firmware, portanto nada foi gravado. O gabinete mantém o firmware atual e pode ser usado e reiniciado como antes.</translation>
    </message>
    <message>
        <source>The firmware image was refused before anything was written to %1. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>A imagem de firmware foi recusada antes que algo fosse gravado em %1. O gabinete mantém o firmware atual e pode ser usado e reiniciado como antes.</translation>
    </message>
    <message>
        <source>Failed to update the firmware of %1. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation>Falha ao atualizar o firmware de %1. Você deve atualizar o firmware novamente. Não reinicie o dispositivo até que o firmware seja atualizado com êxito.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that the enclosure is connected and that your user may open the /dev/sg devices (group &quot;disk&quot;), then try again. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>O Zelk Halvenor não consegue acessar o chip de ponte de %1, portanto nada foi gravado. Verifique se o gabinete está conectado e se seu usuário pode abrir os dispositivos /dev/sg (grupo &quot;disk&quot;) e tente novamente. O gabinete mantém o firmware atual e pode ser usado e reiniciado como antes.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was restored.</source>
        <translation>O Zelk Halvenor perdeu a conexão com %1 enquanto sua configuração de armazenamento era restaurada. Agora que o gabinete responde novamente, ele mostra que sua configuração de armazenamento foi restaurada.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was initialized.</source>
        <translation>O Zelk Halvenor perdeu a conexão com %1 enquanto ele era inicializado. Agora que o gabinete responde novamente, ele mostra que foi inicializado.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, so whether it was restored is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>O Zelk Halvenor perdeu a conexão com %1 enquanto sua configuração de armazenamento era restaurada, por isso ainda não se sabe se ela foi restaurada. Verifique se o gabinete está conectado e ligado e clique em Recarregar para encontrá-lo novamente.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was initialized is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>O Zelk Halvenor perdeu a conexão com %1 enquanto ele era inicializado, por isso ainda não se sabe se ele foi inicializado. Verifique se o gabinete está conectado e ligado e clique em Recarregar para encontrá-lo novamente.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was not restored. Try again.</source>
        <translation>O Zelk Halvenor perdeu a conexão com %1 enquanto sua configuração de armazenamento era restaurada. Agora que o gabinete responde novamente, ele mostra que sua configuração de armazenamento não foi restaurada. Tente novamente.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was not initialized. Try again.</source>
        <translation>O Zelk Halvenor perdeu a conexão com %1 enquanto ele era inicializado. Agora que o gabinete responde novamente, ele mostra que não foi inicializado. Tente novamente.</translation>
    </message>
    <message>
        <source>%1 could not restore its storage configuration. Restart the enclosure, then try again.</source>
        <translation>%1 não conseguiu restaurar sua configuração de armazenamento. Reinicie o gabinete e tente novamente.</translation>
    </message>
    <message>
        <source>%1 could not be initialized. Check the status of its disks, remove any abnormal disks from it, and then try again.</source>
        <translation>Não foi possível inicializar %1. Verifique o status dos discos dele, remova os discos com problemas e tente novamente.</translation>
    </message>
    <message>
        <source>%1 answers again, but the new firmware was not installed: the enclosure keeps its current firmware and can be used and restarted as before. Update the firmware again.</source>
        <translation>%1 responde novamente, mas o novo firmware não foi instalado: o gabinete mantém o firmware atual e pode ser usado e reiniciado como antes. Atualize o firmware novamente.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated, so whether the new firmware was installed is not known yet. Make sure that the enclosure is connected and turned on, then click Reload: the firmware page shows the version it runs.</source>
        <translation>O Zelk Halvenor perdeu a conexão com %1 enquanto o firmware dele era atualizado, por isso ainda não se sabe se o novo firmware foi instalado. Verifique se o gabinete está conectado e ligado e clique em Recarregar: a página de firmware mostra a versão que ele executa.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it shows that the new firmware was installed.</source>
        <translation>O Zelk Halvenor perdeu a conexão com %1 enquanto o firmware dele era atualizado. Agora que o gabinete responde novamente, ele mostra que o novo firmware foi instalado.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it runs the new firmware %2.</source>
        <translation>O Zelk Halvenor perdeu a conexão com %1 enquanto o firmware dele era atualizado. Agora que o gabinete responde novamente, ele executa o novo firmware %2.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated.</source>
        <translation>O firmware de %1 foi atualizado.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated. It now runs firmware %2.</source>
        <translation>O firmware de %1 foi atualizado. Agora ele executa o firmware %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the enclosure keeps its current firmware and can be used and restarted as before. %2</source>
        <translation>O Zelk Halvenor não consegue acessar o chip de ponte de %1, portanto nada foi gravado: o gabinete mantém o firmware atual e pode ser usado e reiniciado como antes. %2</translation>
    </message>
    <message>
        <source>%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot tell which firmware it runs. %2</source>
        <translation>%1 responde novamente após a atualização do firmware, mas recusou a senha do Zelk Halvenor, por isso o Zelk Halvenor não consegue saber qual firmware ele executa. %2</translation>
    </message>
    <message>
        <source>%1 restored its storage configuration and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 restaurou sua configuração de armazenamento e foi reiniciado, mas recusou a senha do Zelk Halvenor, por isso o Zelk Halvenor não pode verificá-lo nem gerenciá-lo. %2</translation>
    </message>
    <message>
        <source>%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 foi inicializado e reiniciado, mas recusou a senha do Zelk Halvenor, por isso o Zelk Halvenor não pode verificá-lo nem gerenciá-lo. %2</translation>
    </message>
    <message>
        <source>Its administrator password was changed elsewhere. Set it back with the tool that changed it, or see the enclosure&apos;s user guide for how to reset its password, then click Reload.</source>
        <translation>A senha de administrador dele foi alterada em outro lugar. Restaure-a com a ferramenta que a alterou ou consulte no guia do usuário do gabinete como redefinir a senha dele e clique em Recarregar.</translation>
    </message>
    <message>
        <source>%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what happened.</source>
        <translation>Não é possível acessar %1. O Zelk Halvenor aguarda até que ele responda novamente e depois informa o que aconteceu.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated. The update has stopped.</source>
        <translation>%1 foi desconectado enquanto seu firmware era atualizado. A atualização parou.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated, so the update did not finish. Connect the enclosure again: its firmware page then offers the update again.</source>
        <translation>%1 foi desconectado enquanto seu firmware era atualizado, então a atualização não foi concluída. Conecte o gabinete novamente: a página de firmware dele oferecerá a atualização outra vez.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Reconstruindo...(%1%)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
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
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>Conexão %1</translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation>Conexão Thunderbolt múltipla</translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation>Disco %1(%2 %3)</translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation>Expandindo...(%1%)</translation>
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
        <translation>Não inicializado</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bom</translation>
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
        <translation>Conectado pelo tipo de barramento &quot;%2&quot;. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation>Atualização do firmware do dispositivo RAID externo iniciada. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Atualização do firmware do dispositivo RAID externo concluída. Dispositivo: %1, versão anterior: %2, nova versão: %3.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation>Atualização do firmware do dispositivo RAID externo concluída. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Falha ao atualizar o firmware do dispositivo RAID externo. Dispositivo: %1, versão anterior: %2, nova versão: %3.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation>Falha ao atualizar o firmware do dispositivo RAID externo. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Reconstrução do grupo RAID externo concluída. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Reconstrução do grupo RAID externo iniciada. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation>Grupo RAID externo com falha. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Falha ao reconstruir o grupo RAID externo. Grupo RAID: %1, dispositivo: %2. Verifique o status do dispositivo e de todos os discos membros.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation>Grupo RAID externo degradado. Grupo RAID: %1, dispositivo: %2. Verifique o status de todos os discos membros.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation>Grupo RAID externo degradado. Grupo RAID: %1, dispositivo: %2. Tentando reconstruir o RAID...</translation>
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
        <translation>Falha de disco. Disco: %2, dispositivo: %1.</translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation>Disco defeituoso detectado. Verifique se há erros no disco. Disco: %2, dispositivo: %1.</translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Criação do grupo RAID externo iniciada. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Criação do grupo RAID externo concluída. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Falha ao criar o grupo RAID externo. Grupo RAID: %1, dispositivo: %2. Verifique o status do dispositivo e de todos os discos membros.</translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Remoção do grupo RAID externo iniciada. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Remoção do grupo RAID externo concluída. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Falha ao remover o grupo RAID externo. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation>Disco reserva dedicado atribuído ao grupo RAID. Grupo RAID: %1, disco: %2, dispositivo: %3.</translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Disco reserva dedicado removido do grupo RAID. Grupo RAID: %1, disco: %2, dispositivo: %3.</translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation>Falha ao atribuir o disco reserva dedicado ao grupo RAID. Grupo RAID: %1, disco: %2, dispositivo: %3.</translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Falha ao remover o disco reserva dedicado do grupo RAID. Grupo RAID: %1, disco: %2, dispositivo: %3.</translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Verificação de blocos defeituosos iniciada. Disco: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Falha na verificação de blocos defeituosos. Disco: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Verificação de blocos defeituosos concluída. Disco: %1, dispositivo: %3, blocos defeituosos detectados: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation>Verificação de blocos defeituosos interrompida pelo usuário. Disco: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Verificação de blocos defeituosos interrompida pelo usuário. Disco: %1, dispositivo: %3, blocos defeituosos detectados: %2.</translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation>Prioridade de ressincronização do grupo RAID externo alterada. Grupo RAID: %1, dispositivo: %2, nova prioridade: %3.</translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation>O status do disco voltou ao normal. Disco: %2, dispositivo: %1.</translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation>Erro de disco detectado durante a consulta S.M.A.R.T. Disco: %2, dispositivo: %1.</translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation>A temperatura do disco está abaixo do limite de aviso. Disco: %2, dispositivo: %1.</translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation>Aviso de temperatura do disco. Disco: %2, dispositivo: %1, temperatura atual: %3, limite de aviso: %4.</translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation>Limite de aviso de temperatura definido como %1. Dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation>Falha ao definir o limite de aviso de temperatura. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation>Velocidade do ventilador definida como Auto. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation>Velocidade do ventilador definida como Alta. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation>Velocidade do ventilador definida como Baixa. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation>Velocidade do ventilador definida como Média. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation>Falha ao definir a velocidade do ventilador. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation>Inicialização do dispositivo RAID externo iniciada. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation>Inicialização do dispositivo RAID externo concluída. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation>Falha ao inicializar o dispositivo RAID externo. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Restauração da configuração de armazenamento do dispositivo RAID externo iniciada. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Restauração da configuração de armazenamento do dispositivo RAID externo concluída. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation>Falha ao restaurar a configuração de armazenamento do dispositivo RAID externo. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Alertas sonoros do gabinete RAID externo ativados. Gabinete: %1.</translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Alertas sonoros do gabinete RAID externo desativados. Gabinete: %1.</translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Nome personalizado do gabinete RAID externo definido. Gabinete: %1.</translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Falha ao definir o nome personalizado do gabinete RAID externo. Gabinete: %1.</translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Migração do grupo RAID concluída. Grupo RAID: %1, dispositivo: %2, novo tipo de RAID: %3.</translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Migração do grupo RAID iniciada. Grupo RAID: %1, dispositivo: %2, novo tipo de RAID: %3.</translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation>Falha ao migrar o grupo RAID. Grupo RAID: %1. Dispositivo: %2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Expansão do grupo RAID concluída. Grupo RAID: %1. Dispositivo: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Expansão do grupo RAID iniciada. Grupo RAID: %1. Dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation>Falha ao expandir o grupo RAID. Grupo RAID: %1. Dispositivo: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Expansão do grupo RAID pela substituição dos discos um a um iniciada. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Falha ao expandir o grupo RAID pela substituição dos discos um a um. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Expansão do grupo RAID pela substituição dos discos um a um concluída. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation>Depuração do grupo RAID iniciada. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation>Depuração do grupo RAID concluída. Grupo RAID: %1, blocos reparados: %2, dispositivo: %3</translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation>Depuração do grupo RAID interrompida pelo usuário. Grupo RAID: %1, dispositivo: %2</translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation>Falha na depuração do grupo RAID. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Recuperação de %1 iniciada. Grupo RAID: %2, dispositivo: %3.</translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Recuperação de %1 concluída. Grupo RAID: %2, dispositivo: %3.</translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation>Falha ao recuperar %1. Grupo RAID: %2, dispositivo: %3. Verifique o status do dispositivo e de todos os discos membros.</translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation>Erro no ventilador do sistema. Ventilador: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation>Erro no ventilador da CPU. Ventilador: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation>O ventilador do sistema está funcionando normalmente. Ventilador: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation>O ventilador da CPU está funcionando normalmente. Ventilador: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation>Aviso de temperatura do dispositivo RAID externo: a temperatura ultrapassou o limite. Dispositivo: %1, limite: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation>A temperatura do dispositivo RAID externo está abaixo do limite de aviso. Dispositivo: %1, limite: %2.</translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation>Velocidade do ventilador definida como %1 pela chave de hardware. Dispositivo: %2.</translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation>Disco %1
(%2)</translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation>Todos os tipos de evento</translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation>Digite palavras-chave</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Tipo de evento</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation>Limpar logs do sistema</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation>Tem certeza de que deseja limpar todas as mensagens de log?</translation>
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
        <translation>----- Selecionar discos -----</translation>
    </message>
    <message>
        <source>Stop All Access Before Configuring RAID</source>
        <translation>Interrompa todo o acesso antes de configurar o RAID</translation>
    </message>
    <message>
        <source>Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID enclosure. Stop all read and write access to the enclosure before performing either of these actions.</source>
        <translation>Criar ou remover um grupo RAID desconecta e reconecta temporariamente o gabinete RAID externo. Interrompa toda leitura e gravação no gabinete antes de realizar essas ações.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device to &quot;Software Control&quot;.</source>
        <translation>Para configurar o RAID com o Zelk Halvenor, coloque a chave de modo na parte traseira do dispositivo em &quot;Software Control&quot;.</translation>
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
        <translation>Depuração de RAID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Used/Total Capacity</source>
        <translation>Capacidade usada/total</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Individual Disks:</source>
        <translation>Discos individuais:</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Hardware Control</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Não reconhecido</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Download Successful</source>
        <translation>Download concluído</translation>
    </message>
    <message>
        <source>The debug log has been successfully downloaded.</source>
        <translation>O log de depuração foi baixado com êxito.</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Falha no download</translation>
    </message>
    <message>
        <source>Failed to download the debug log. Please try again.</source>
        <translation>Falha ao baixar o log de depuração. Tente novamente.</translation>
    </message>
    <message>
        <source>Volume Unmounted</source>
        <translation>Volume desmontado</translation>
    </message>
    <message>
        <source>Volume %1 has been safely unmounted.</source>
        <translation>O volume %1 foi desmontado com segurança.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volume</source>
        <translation>Falha ao desmontar o volume</translation>
    </message>
    <message>
        <source>Volume &quot;%1&quot; is currently in use. Stop all processes that are using the volume and then try again.</source>
        <translation>O volume &quot;%1&quot; está em uso. Encerre todos os processos que usam o volume e tente novamente.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Com falha</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Check SATA Port Multiplier</source>
        <translation>Verificar o multiplicador de portas SATA</translation>
    </message>
    <message>
        <source>To detect both drives of an adapter in Individual mode, ensure that the host computer&apos;s SATA controller supports port multipliers. You may need to update the SATA controller&apos;s driver.</source>
        <translation>Para detectar as duas unidades de um adaptador no modo individual, a controladora SATA do computador host deve ser compatível com multiplicadores de portas. Talvez seja necessário atualizar o driver da controladora SATA.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Não mostrar esta mensagem novamente</translation>
    </message>
    <message>
        <source>Enable Zelk Halvenor Service</source>
        <translation>Ativar o serviço Zelk Halvenor</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service may not open the enclosure&apos;s disks. It serves programs running as root or in one of the groups named by &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; when not set). Add your user to such a group, log in again and restart Zelk Halvenor.</source>
        <translation>O serviço Zelk Halvenor não pode abrir os discos do gabinete. Ele atende apenas programas executados como root ou em um dos grupos indicados em &quot;AllowedGroups&quot; no arquivo /etc/zelk/halvdeskService.conf (&quot;disk&quot; se não definido). Adicione seu usuário a um desses grupos, entre novamente e reinicie o Zelk Halvenor.</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>Atualização do %1</translation>
    </message>
    <message>
        <source>Failed to download file.</source>
        <translation>Falha ao baixar o arquivo.</translation>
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
(RAID com falha)</translation>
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
(Reconstruindo RAID...%2%)</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Volume %1</translation>
    </message>
    <message>
        <source>Open Volume: %1</source>
        <translation>Abrir volume: %1</translation>
    </message>
    <message>
        <source>Detected volume %1 </source>
        <translation>Volume %1 detectado </translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>Downloading %1 device firmware</source>
        <translation>Baixando o firmware do dispositivo %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Baixando %1</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Inicializar dispositivo</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Restaurar configuração de armazenamento</translation>
    </message>
    <message>
        <source>All data on the disks will be deleted. Are you sure you want to continue?</source>
        <translation>Todos os dados dos discos serão excluídos. Tem certeza de que deseja continuar?</translation>
    </message>
    <message>
        <source>The device will restore storage settings (but not device settings) detected on the disks without deleting user data.</source>
        <translation>O dispositivo restaurará as configurações de armazenamento detectadas nos discos (mas não as do dispositivo) sem excluir os dados do usuário.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Não formatado</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formatar grupo RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Grupo RAID &quot;%1&quot; criado. Para formatar o grupo RAID como disco, use a &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;ferramenta de discos&lt;/a&gt; da área de trabalho.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Não é possível ler os dados neste computador</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Sistema de arquivos desconhecido.

Use a &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;ferramenta de discos&lt;/a&gt; da área de trabalho para formatar o disco.
Aviso: a formatação apagará todos os dados.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Configuração de dispositivo RAID externo incompatível</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Um adaptador RAID externo PXA está instalado no seguinte dispositivo RAID Zelk:
Dispositivo: %1 (%2)
Disco: %3
Esta configuração não é compatível. O adaptador RAID PXA deve ser instalado em um computador ou NAS.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Gabinete RAID externo não configurado detectado</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>O modo individual não oferece a proteção contra falha de disco nem a estabilidade do RAID. Deseja criar agora um grupo RAID no gabinete?</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Formatar disco</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Para usar o disco, formate-o com a &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;ferramenta de discos&lt;/a&gt; da área de trabalho.</translation>
    </message>
    <message>
        <source>Assigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disco atribuído como reserva do gabinete. Disco: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disco removido das reservas do gabinete. Disco: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Falha ao atribuir o disco como reserva do gabinete. Disco: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Falha ao remover o disco das reservas do gabinete. Disco: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Control Mode Information</source>
        <translation>Informações do modo de controle</translation>
    </message>
    <message>
        <source>RAID Groups</source>
        <translation>Grupos RAID</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Editar superprovisionamento de SSD</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded and verified:
%2

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>A nova versão do %1 foi baixada e verificada:
%2

Mostrar o pacote na pasta dele? Instale-o com o instalador de pacotes do seu sistema e, em seguida, inicie o %1 novamente.</translation>
    </message>
    <message>
        <source>External RAID device refused the password of Zelk Halvenor. Device: %1.</source>
        <translation>O dispositivo RAID externo recusou a senha do Zelk Halvenor. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>External RAID group reports a state that Zelk Halvenor does not know. RAID group: %1, Device: %2, State: %3.</source>
        <translation>O grupo RAID externo informa um estado que o Zelk Halvenor não conhece. Grupo RAID: %1, dispositivo: %2, estado: %3.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>%1
(RAID State Unknown)</source>
        <translation>%1
(estado do RAID desconhecido)</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
It could not be checked: the release description gives neither its size nor its checksum.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>A nova versão do %1 foi baixada:
%2
Não foi possível verificá-la: a descrição da versão não informa nem o tamanho nem a soma de verificação.

Mostrar o pacote na pasta dele? Instale-o com o instalador de pacotes do seu sistema e, em seguida, inicie o %1 novamente.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Falha ao alterar o superprovisionamento de SSD do grupo RAID externo. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, Device: %2.</source>
        <translation>Superprovisionamento de SSD do grupo RAID externo alterado para %3%. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%, but the space it set free could not be added to its volume. RAID group: %1, Device: %2.</source>
        <translation>Superprovisionamento de SSD do grupo RAID externo alterado para %3%, mas o espaço liberado não pôde ser adicionado ao volume. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
Only its size was checked, and it matches the release description. The description gives no checksum, so the package could not be verified.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>A nova versão do %1 foi baixada:
%2
Apenas o tamanho foi conferido, e ele corresponde à descrição da versão. A descrição não informa nenhuma soma de verificação, portanto não foi possível verificar o pacote.

Mostrar o pacote na pasta dele? Instale-o com o instalador de pacotes do seu sistema e, em seguida, inicie o %1 novamente.</translation>
    </message>
    <message>
        <source>External RAID device is not answering. Its state is not known until it answers again. Device: %1.</source>
        <translation>O dispositivo RAID externo não está respondendo. Seu estado é desconhecido até que ele responda novamente. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>External RAID device is answering again. Device: %1.</source>
        <translation>O dispositivo RAID externo voltou a responder. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>não informado</translation>
    </message>
    <message>
        <source>name not reported</source>
        <translation>nome não informado</translation>
    </message>
    <message>
        <source>serial number not reported</source>
        <translation>número de série não informado</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>modelo não informado</translation>
    </message>
    <message>
        <source>Connected. The bus type was not reported. Device: %1.</source>
        <translation>Conectado. O tipo de barramento não foi informado. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed. The new speed was not reported. Device: %1.</source>
        <translation>Velocidade do ventilador alterada. A nova velocidade não foi informada. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Started recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Recuperação do grupo RAID iniciada. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Finished recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Recuperação do grupo RAID concluída. Grupo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to recover the RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Falha ao recuperar o grupo RAID. Grupo RAID: %1, dispositivo: %2. Verifique o status do dispositivo e de todos os discos membros.</translation>
    </message>
    <message>
        <source>Fan speed set from the fan speed hardware switch. The new speed was not reported. Device: %1.</source>
        <translation>Velocidade do ventilador alterada pela chave de hardware. A nova velocidade não foi informada. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>The enclosure reported event %1, which this version of Zelk Halvenor does not describe. Device: %2.</source>
        <translation>O gabinete informou o evento %1, que esta versão do Zelk Halvenor não descreve. Dispositivo: %2.</translation>
    </message>
</context>
<context>
    <name>QuickStartPage</name>
    <message>
        <source>Welcome to Zelk Halvenor</source>
        <translation>Bem-vindo ao Zelk Halvenor</translation>
    </message>
    <message>
        <source>Zelk Halvenor helps you manage your Zelk external RAID enclosure from your computer. With this utility, you can configure RAID settings and monitor disks to ensure that your data is protected.</source>
        <translation>O Zelk Halvenor ajuda você a gerenciar seu gabinete RAID externo Zelk pelo computador. Com este utilitário, você pode configurar o RAID e monitorar os discos para manter seus dados protegidos.</translation>
    </message>
    <message>
        <source>RAID Configuration</source>
        <translation>Configuração de RAID</translation>
    </message>
    <message>
        <source>To create a RAID group, click &quot;+RAID Group&quot; and then select the RAID type and disks. For KV-71/73 devices, the mode switch must be set to Software Control Mode. RAID group settings might vary depending on the device model.</source>
        <translation>Para criar um grupo RAID, clique em &quot;+ Grupo RAID&quot; e selecione o tipo de RAID e os discos. Em dispositivos KV-71/73, a chave de modo deve estar no modo Software Control. As configurações do grupo RAID podem variar conforme o modelo do dispositivo.</translation>
    </message>
    <message>
        <source>Note: The &quot;+ RAID Group&quot; button will not appear if the external RAID device does not support Software Control mode.</source>
        <translation>Observação: o botão &quot;+ Grupo RAID&quot; não aparece se o dispositivo RAID externo não for compatível com o modo Software Control.</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>Informações dos discos</translation>
    </message>
    <message>
        <source>Spare Disk Settings</source>
        <translation>Discos reserva</translation>
    </message>
    <message>
        <source>You can assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group. If a disk in a RAID group fails, the system automatically uses the spare disk to rebuild the RAID group.</source>
        <translation>Você pode atribuir um disco como reserva do gabinete para todos os grupos RAID ou como reserva dedicada de um grupo RAID específico. Se um disco de um grupo RAID falhar, o sistema usará automaticamente o disco reserva para reconstruir o grupo.</translation>
    </message>
    <message>
        <source>Note: Spare disk settings might vary depending on the device model.</source>
        <translation>Observação: as configurações de discos reserva podem variar conforme o modelo do dispositivo.</translation>
    </message>
    <message>
        <source>Firmware Information</source>
        <translation>Informações do firmware</translation>
    </message>
    <message>
        <source>This screen displays the current firmware version installed on the device. You can choose to update the firmware automatically via the internet, or manually. With manually updates, you must download the new firmware file from the Zelk website and then upload the firmware file to Zelk Halvenor.</source>
        <translation>Esta tela mostra a versão de firmware instalada no dispositivo. Você pode atualizar o firmware automaticamente pela Internet ou manualmente. Na atualização manual, baixe o novo arquivo de firmware no site da Zelk e carregue-o no Zelk Halvenor.</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>Logs do sistema</translation>
    </message>
    <message>
        <source>The system logs record all events that occur on the external RAID enclosure to help with troubleshooting. You can filter and search the log messages and export all messages in a CSV file.</source>
        <translation>Os logs do sistema registram todos os eventos do gabinete RAID externo para ajudar na solução de problemas. Você pode filtrar e pesquisar as mensagens e exportar todas para um arquivo CSV.</translation>
    </message>
    <message>
        <source>On this screen you can view basic disk information and the status of each disk. Click on a disk status for more details, including its S.M.A.R.T. information.</source>
        <translation>Nesta tela você vê as informações básicas e o status de cada disco. Clique no status de um disco para ver mais detalhes, incluindo as informações S.M.A.R.T.</translation>
    </message>
</context>
<context>
    <name>QuickStartWizard</name>
    <message>
        <source>Quick Start</source>
        <translation>Início rápido</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Do you want to view the Quick Start guide next time you run %1?</source>
        <translation>Deseja ver o guia de início rápido na próxima vez que executar o %1?</translation>
    </message>
</context>
<context>
    <name>RaidChangeOutcome</name>
    <message>
        <source>Create RAID Group</source>
        <translation>Criar grupo RAID</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Remover grupo RAID</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>Expansão de RAID</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>Migração de RAID</translation>
    </message>
    <message>
        <source>Failed to create the RAID group on %1. Please try again.</source>
        <translation>Falha ao criar o grupo RAID em %1. Tente novamente.</translation>
    </message>
    <message>
        <source>Failed to remove the RAID group from %1. Please try again.</source>
        <translation>Falha ao remover o grupo RAID de %1. Tente novamente.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 não expandiu o grupo RAID &quot;%2&quot;. Verifique se os discos escolhidos ainda estão no gabinete, livres e em bom estado, e tente novamente.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 não migrou o grupo RAID &quot;%2&quot; para %3. Verifique se os discos escolhidos ainda estão no gabinete, livres e em bom estado, e tente novamente.</translation>
    </message>
    <message>
        <source>No RAID group was created: %1 already has its RAID group, and you are only allowed to create one RAID group.</source>
        <translation>Nenhum grupo RAID foi criado: %1 já tem seu grupo RAID, e só é possível criar um grupo RAID.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being removed. Connect it again and check its RAID groups.</source>
        <translation>%1 foi desconectado enquanto o grupo RAID era removido. Conecte-o novamente e verifique os grupos RAID.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being created. Connect it again and check its RAID groups.</source>
        <translation>%1 foi desconectado enquanto o grupo RAID era criado. Conecte-o novamente e verifique os grupos RAID.</translation>
    </message>
    <message>
        <source>Zelk Halvenor did not see the removal end, but %1 now has another number of RAID groups. Check its RAID groups before you use it.</source>
        <translation>O Zelk Halvenor não viu a remoção terminar, mas %1 agora tem outro número de grupos RAID. Verifique os grupos RAID dele antes de usá-lo.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formatar grupo RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot; on %2. To format the RAID group as a disk, use the &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disks&lt;/a&gt; tool.</source>
        <translation>Grupo RAID &quot;%1&quot; criado em %2. Para formatar o grupo RAID como disco, use a ferramenta &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Discos&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3.</source>
        <translation>%1 não migrou o grupo RAID &quot;%2&quot; para %3.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;.</source>
        <translation>%1 não expandiu o grupo RAID &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>RaidConfigPage</name>
    <message>
        <source>In &quot;Hardware Control&quot; mode, the RAID configuration is set by the mode switch on the back of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to &quot;Software Control&quot;.</source>
        <translation>No modo &quot;Hardware Control&quot;, a configuração do RAID é definida pela chave de modo na parte traseira do dispositivo. Para configurar grupos RAID com o Zelk Halvenor, coloque a chave de modo em &quot;Software Control&quot;.</translation>
    </message>
    <message>
        <source>In &quot;Software Control&quot; mode you can configure RAID settings using Zelk Halvenor or Kavo.</source>
        <translation>No modo &quot;Software Control&quot;, você pode configurar o RAID com o Zelk Halvenor ou o Kavo.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formatar grupo RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Grupo RAID &quot;%1&quot; criado. Para formatar o grupo RAID como disco, use a &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;ferramenta de discos&lt;/a&gt; da área de trabalho.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data</source>
        <translation>[%1] Não é possível ler os dados</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Sistema de arquivos desconhecido.

Use a &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;ferramenta de discos&lt;/a&gt; da área de trabalho para formatar o disco.
Aviso: a formatação apagará todos os dados.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Configuração de dispositivo RAID externo incompatível</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Um adaptador RAID externo PXA está instalado no seguinte dispositivo RAID Zelk:
Dispositivo: %1 (%2)
Disco: %3
Esta configuração não é compatível. O adaptador RAID PXA deve ser instalado em um computador ou NAS.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Editar superprovisionamento de SSD</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Remover grupo RAID</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Saiba mais: posições da chave de modo</translation>
    </message>
    <message>
        <source>Note: If the disk is not automatically removed from your computer system after the RAID group is removed, please disconnect the external RAID enclosure and then reconnect it.</source>
        <translation>Observação: se o disco não for removido automaticamente do sistema após a remoção do grupo RAID, desconecte o gabinete RAID externo e conecte-o novamente.</translation>
    </message>
    <message>
        <source>I have read the above and understand that all data on the disks will be deleted.</source>
        <translation>Li o texto acima e entendo que todos os dados dos discos serão excluídos.</translation>
    </message>
    <message>
        <source>Failed to remove RAID group &quot;%1&quot;.</source>
        <translation>Falha ao remover o grupo RAID &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Formatar disco</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Para usar o disco, formate-o com a &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;ferramenta de discos&lt;/a&gt; da área de trabalho.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Gabinete RAID externo não configurado detectado</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>O modo individual não oferece a proteção contra falha de disco nem a estabilidade do RAID. Deseja criar agora um grupo RAID no gabinete?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Não mostrar esta mensagem novamente</translation>
    </message>
    <message>
        <source>Start RAID Scrubbing</source>
        <translation>Iniciar depuração de RAID</translation>
    </message>
    <message>
        <source>RAID scrubbing will take a long time. Storage performance might be degraded while RAID scrubbing is running. This check may reveal disk problems that exist due to long-term use. You should have a data backup plan in place before continuing. Are you sure you want to continue?</source>
        <translation>A depuração de RAID leva muito tempo e o desempenho do armazenamento pode cair durante a execução. Esta verificação pode revelar problemas de disco causados pelo uso prolongado. Tenha um plano de backup dos dados antes de continuar. Tem certeza de que deseja continuar?</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>Reconstrução do RAID</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Se o dispositivo host parar de alimentar o %1, a reconstrução do RAID será pausada até a energia ser restabelecida.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.</source>
        <translation>O %1 entrará em suspensão e pausará a reconstrução do RAID quando um cabo USB for desconectado do gabinete ou o computador host entrar em hibernação, espera ou suspensão.</translation>
    </message>
    <message>
        <source>The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>O %1 retomará a reconstrução do RAID ao sair da suspensão.</translation>
    </message>
    <message>
        <source>Edit Resync Priority</source>
        <translation>Editar prioridade de ressincronização</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Expandir/migrar RAID</translation>
    </message>
    <message>
        <source>Assign Spare Disks</source>
        <translation>Atribuir discos reserva</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Substituir discos um a um</translation>
    </message>
    <message>
        <source>Stop RAID Scrubbing</source>
        <translation>Interromper depuração de RAID</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>Depuração de RAID</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Não formatado</translation>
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
        <translation>Reserva: disco %1</translation>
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
        <translation>Tem certeza de que deseja remover o grupo RAID &quot;%1&quot;?
Todos os dados do grupo RAID serão excluídos.</translation>
    </message>
</context>
<context>
    <name>RaidScrubbing</name>
    <message>
        <source>RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group and automatically attempts to repair failed sectors.</source>
        <translation>A depuração de RAID verifica os setores de um grupo RAID 5 ou RAID 6 e tenta reparar automaticamente os setores com falha.</translation>
    </message>
    <message>
        <source>RAID Scrubbing Schedule</source>
        <translation>Agendamento da depuração de RAID</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanalmente</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensalmente</translation>
    </message>
    <message>
        <source>Configure RAID Scrubbing Schedule</source>
        <translation>Configurar agendamento da depuração de RAID</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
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
        <translation>Falha ao definir o agendamento da depuração de RAID. Tente novamente.</translation>
    </message>
    <message>
        <source>You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule.</source>
        <translation>Você pode agendar a depuração de RAID para todos os grupos RAID 5 e RAID 6.</translation>
    </message>
</context>
<context>
    <name>ReplaceDisksOneByOneDlg</name>
    <message>
        <source>You can increase the maximum storage capacity of a RAID group by replacing member disks with higher capacity disks.</source>
        <translation>Você pode aumentar a capacidade máxima de um grupo RAID substituindo os discos membros por discos de maior capacidade.</translation>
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
        <translation>Capacidade:</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (disco %2)</translation>
    </message>
    <message>
        <source>Expand Capacity</source>
        <translation>Expandir capacidade</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Substituir discos um a um</translation>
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
        <translation>Tipo de barramento</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacidade</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Removido</translation>
    </message>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Reconstruindo...(%1%)</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Verificando blocos defeituosos...(%1%)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bom</translation>
    </message>
    <message>
        <source>You can replace this disk.</source>
        <translation>Você pode substituir este disco.</translation>
    </message>
    <message>
        <source>Locate Disk</source>
        <translation>Localizar disco</translation>
    </message>
    <message>
        <source>Please insert a new disk.</source>
        <translation>Insira um disco novo.</translation>
    </message>
    <message>
        <source>Please remove this disk.</source>
        <translation>Remova este disco.</translation>
    </message>
    <message>
        <source>No operations can be executed on the disk or the disk is busy.</source>
        <translation>Não é possível executar operações no disco ou o disco está ocupado.</translation>
    </message>
    <message>
        <source>Cancel Replace Disk</source>
        <translation>Cancelar substituição</translation>
    </message>
    <message>
        <source>Replace Disk</source>
        <translation>Substituir disco</translation>
    </message>
    <message>
        <source>The disk&apos;s LED is blinking.</source>
        <translation>O LED do disco está piscando.</translation>
    </message>
    <message>
        <source>Stop Blinking</source>
        <translation>Parar de piscar</translation>
    </message>
    <message>
        <source>Failed to locate the disk. Please try again.</source>
        <translation>Falha ao localizar o disco. Tente novamente.</translation>
    </message>
    <message>
        <source>Expand the capacity of the RAID group might take a long time. Continue?</source>
        <translation>Expandir a capacidade do grupo RAID pode demorar bastante. Continuar?</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Discos membros</translation>
    </message>
    <message>
        <source>Keep this disk: the RAID group has no redundancy left.</source>
        <translation>Não remova este disco: o grupo RAID não tem mais redundância.</translation>
    </message>
    <message>
        <source>Replace the removed disk first.</source>
        <translation>Substitua primeiro o disco removido.</translation>
    </message>
    <message>
        <source>The RAID group has no redundancy: its disks cannot be replaced.</source>
        <translation>O grupo RAID não tem redundância: seus discos não podem ser substituídos.</translation>
    </message>
</context>
<context>
    <name>ReplacingSaveFile</name>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 é uma pasta.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Não é possível gravar em %1.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced.</source>
        <translation>%1 pertence a outro usuário e não pode ser substituído.</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>O salvamento foi cancelado.</translation>
    </message>
</context>
<context>
    <name>RuriRerDialog</name>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Não é possível ler os dados neste computador</translation>
    </message>
    <message>
        <source>Open Source &amp; Third Party Software</source>
        <translation>Software de código aberto &amp; de terceiros</translation>
    </message>
    <message>
        <source>%2: A new firmware version (%1) is available.</source>
        <translation>%2: uma nova versão de firmware (%1) está disponível.</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 Grupo RAID %2</translation>
    </message>
    <message>
        <source>A newer version (%1.%2) of %3 is available.</source>
        <translation>Uma versão mais recente (%1.%2) do %3 está disponível.</translation>
    </message>
    <message>
        <source>Unable to check for update.</source>
        <translation>Não foi possível verificar atualizações.</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>Nenhuma atualização disponível.</translation>
    </message>
    <message>
        <source>Volumes Unmounted</source>
        <translation>Volumes desmontados</translation>
    </message>
    <message>
        <source>All volumes on external RAID enclosure &quot;%1&quot; have been safely unmounted.</source>
        <translation>Todos os volumes do gabinete RAID externo &quot;%1&quot; foram desmontados com segurança.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volumes</source>
        <translation>Falha ao desmontar os volumes</translation>
    </message>
    <message>
        <source>One or more volumes are currently in use. Stop all processes that are using the volumes and then try again.</source>
        <translation>Um ou mais volumes estão em uso. Encerre todos os processos que usam os volumes e tente novamente.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 has failed. Replace the disk with a new disk of the same model and capacity to rebuild the group.</source>
        <translation>Grupo RAID degradado. O disco %1 falhou. Substitua-o por um disco novo do mesmo modelo e capacidade para reconstruir o grupo.</translation>
    </message>
    <message>
        <source>RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>Grupo RAID degradado. Um ou mais discos estão desconectados. Reconecte os discos para reconstruir o grupo.</translation>
    </message>
    <message>
        <source>RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.</source>
        <translation>Grupo RAID com falha. O disco %1 falhou. Substitua o disco para criar um novo grupo RAID.</translation>
    </message>
    <message>
        <source>RAID group failed. One or more disks are disconnected. Install new disks to create a new RAID group.</source>
        <translation>Grupo RAID com falha. Um ou mais discos estão desconectados. Instale novos discos para criar um novo grupo RAID.</translation>
    </message>
    <message>
        <source>RAID group failed. Install new disks to create a new RAID group.</source>
        <translation>Grupo RAID com falha. Instale novos discos para criar um novo grupo RAID.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Se o dispositivo host parar de alimentar o %1, a reconstrução do RAID será pausada até a energia ser restabelecida.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>O %1 entrará em suspensão e pausará a reconstrução do RAID quando um cabo USB for desconectado do gabinete ou o computador host entrar em hibernação, espera ou suspensão.
O %1 retomará a reconstrução do RAID ao sair da suspensão.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Log de eventos</translation>
    </message>
    <message>
        <source>The event log could not be read. It was kept as
%1
and a new event log was started.</source>
        <translation>Não foi possível ler o log de eventos. Ele foi mantido como
%1
e um novo log de eventos foi iniciado.</translation>
    </message>
    <message>
        <source>Another program is using the event log
%1
and keeps Zelk Halvenor from writing to it. New events are kept and written to the log as soon as that program lets go of it.</source>
        <translation>Outro programa está usando o log de eventos
%1
e impede o Zelk Halvenor de gravar nele. Os novos eventos são guardados e gravados no log assim que esse programa liberar o log.</translation>
    </message>
    <message>
        <source>Some events are not in the event log: the file that kept them while the log could not be written was damaged, or the disk was full.
Events lost: %1
The first of them: %2 or later</source>
        <translation>Alguns eventos não estão no log de eventos: o arquivo que os guardava enquanto não era possível gravar no log estava danificado, ou o disco estava cheio.
Eventos perdidos: %1
O primeiro deles: %2 ou depois</translation>
    </message>
    <message>
        <source>Contact Zelk support</source>
        <translation>Contatar o suporte da Zelk</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Não foi possível acessar o servidor de atualização.</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>Nenhuma conexão de rede disponível.</translation>
    </message>
    <message>
        <source>Data Not Saved</source>
        <translation>Dados não salvos</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; could not be unmounted: %2</source>
        <translation>Não foi possível desmontar o volume &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot save its records in
%1
The disk may be full, or the folder or a file in it read-only. Until this is put right, new log lines are lost; new events are kept in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What was saved before stays as it was.</source>
        <translation>O Zelk Halvenor não consegue salvar seus registros em
%1
O disco pode estar cheio ou a pasta ou um arquivo nela pode estar somente leitura. Até que isso seja corrigido, novas linhas de log são perdidas; novos eventos ficam na memória e são salvos assim que houver espaço novamente, a menos que o Zelk Halvenor seja encerrado antes. O que já foi salvo permanece como estava.</translation>
    </message>
    <message>
        <source>The debug log cannot be saved as %1.
%2</source>
        <translation>Não é possível salvar o log de depuração como %1.
%2</translation>
    </message>
    <message>
        <source>No installer for this system is offered with this version.</source>
        <translation>Nenhum instalador para este sistema é oferecido com esta versão.</translation>
    </message>
    <message>
        <source>RAID Rebuilding: %1</source>
        <translation>Reconstrução do RAID: %1</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 is disconnected. Reconnect the disk to rebuild the group.</source>
        <translation>Grupo RAID degradado. O disco %1 está desconectado. Reconecte o disco para reconstruir o grupo.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disks %1 are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>Grupo RAID degradado. Os discos %1 estão desconectados. Reconecte os discos para reconstruir o grupo.</translation>
    </message>
    <message>
        <source>Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug the enclosure meanwhile.</source>
        <translation>O Zelk Halvenor será fechado quando a atualização de firmware em andamento terminar. Enquanto isso, não desligue nem desconecte o gabinete.</translation>
    </message>
    <message>
        <source>The firmware update of %1 finished just before the enclosure was disconnected. The new firmware runs once the enclosure has been restarted.</source>
        <translation>A atualização de firmware de %1 terminou pouco antes de o gabinete ser desconectado. O novo firmware será executado quando o gabinete for reiniciado.</translation>
    </message>
    <message>
        <source>Zelk Halvenor does not use
%1
to keep events while the event log cannot be written: Zelk Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are kept only while Zelk Halvenor runs.</source>
        <translation>O Zelk Halvenor não usa
%1
para guardar eventos enquanto não é possível gravar no log de eventos: o Zelk Halvenor não criou esse arquivo e o deixa como está. Até que esse arquivo seja removido, esses eventos são mantidos apenas enquanto o Zelk Halvenor estiver em execução.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Configurações não salvas</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot write its settings file
%1
The file or its folder may be read-only, or the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor ends, and its next start will not know of a change to an enclosure that was under way when it ended.</source>
        <translation>O Zelk Halvenor não consegue gravar seu arquivo de configurações
%1
O arquivo ou sua pasta pode ser somente leitura, ou o disco está cheio. Até que isso seja corrigido, as configurações alteradas agora serão perdidas quando o Zelk Halvenor for encerrado, e a próxima inicialização não saberá de uma alteração em um gabinete que estava em andamento no encerramento.</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not read its settings file
%1
It was kept as
%2
and the settings start again from their defaults.</source>
        <translation>O Zelk Halvenor não conseguiu ler seu arquivo de configurações
%1
Ele foi guardado como
%2
e as configurações recomeçam dos valores padrão.</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>RuriRerTray</name>
    <message>
        <source>Open Zelk Halvenor</source>
        <translation>Abrir o Zelk Halvenor</translation>
    </message>
    <message>
        <source>Exit Zelk Halvenor</source>
        <translation>Sair do Zelk Halvenor</translation>
    </message>
    <message>
        <source>Unmount Volume</source>
        <translation>Desmontar volume</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>Abrir volume</translation>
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
        <translation>Informações S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bom</translation>
    </message>
    <message>
        <source>Disk Access History (I/O)</source>
        <translation>Histórico de acesso ao disco (E/S)</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Velocidade atual</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Pior</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Valor bruto</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Disk errors detected. You should replace the disk with a new disk of the same model and capacity.</source>
        <translation>Erros de disco detectados. Substitua o disco por um novo do mesmo modelo e capacidade.</translation>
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
        <translation>Reserve espaço nos SSDs para melhorar o desempenho de gravação e a vida útil dos discos. Para mais informações, clique &lt;a href=%1&gt;aqui&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Capacidade total:</translation>
    </message>
    <message>
        <source>Reserved space:</source>
        <translation>Espaço reservado:</translation>
    </message>
    <message>
        <source>You cannot increase the over-provisioning amount later.</source>
        <translation>Não será possível aumentar o superprovisionamento depois.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Editar superprovisionamento de SSD</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning. Please try again.</source>
        <translation>Falha ao alterar o superprovisionamento de SSD. Tente novamente.</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Espaço reservado</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%.</source>
        <translation>O superprovisionamento de SSD de %1 agora é de %2%.</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to its volume.</source>
        <translation>O superprovisionamento de SSD de %1 agora é de %2%, mas o espaço liberado não pôde ser adicionado ao volume.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of %1. %2</source>
        <translation>Falha ao alterar o superprovisionamento de SSD de %1. %2</translation>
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
        <translation>Saiba mais</translation>
    </message>
    <message>
        <source>Automatically check for utility and firmware updates</source>
        <translation>Verificar automaticamente atualizações do utilitário e do firmware</translation>
    </message>
    <message>
        <source>In compliance with regional Internet service regulations, Zelk configures services according to your region. Please select your region to ensure good Internet connection quality.</source>
        <translation>Em conformidade com as normas regionais de serviços de Internet, a Zelk configura os serviços de acordo com a sua região. Selecione sua região para garantir uma boa qualidade de conexão à Internet.</translation>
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
        <translation>Região</translation>
    </message>
    <message>
        <source>Select your region.</source>
        <translation>Selecione sua região.</translation>
    </message>
    <message>
        <source>Version Update</source>
        <translation>Atualização de versão</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>SmartPollingSetting</name>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>Intervalo de consulta S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Specify how often disks are checked for S.M.A.R.T. errors, in minutes. Allowed values: 1-60. Polling frequently may affect disk performance.</source>
        <translation>Especifique com que frequência, em minutos, os discos são verificados quanto a erros S.M.A.R.T. Valores permitidos: 1-60. Consultas frequentes podem afetar o desempenho dos discos.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. polling time:</source>
        <translation>Intervalo de consulta S.M.A.R.T.:</translation>
    </message>
</context>
<context>
    <name>SnapshotGuard</name>
    <message>
        <source>%1 is no longer connected, so nothing was changed.</source>
        <translation>%1 não está mais conectado, por isso nada foi alterado.</translation>
    </message>
    <message>
        <source>RAID Group %1 is no longer on %2, so nothing was changed.</source>
        <translation>O grupo RAID %1 não está mais em %2, por isso nada foi alterado.</translation>
    </message>
    <message>
        <source>The enclosure or RAID group shown changed while this was open. Nothing was done; please try again.</source>
        <translation>O gabinete ou grupo RAID exibido mudou enquanto isto estava aberto. Nada foi feito; tente novamente.</translation>
    </message>
    <message>
        <source>The RAID group changed while this was open, so nothing was done. %1</source>
        <translation>O grupo RAID mudou enquanto isto estava aberto, por isso nada foi feito. %1</translation>
    </message>
    <message>
        <source>Disk %1, which you chose, is no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>O disco %1, que você escolheu, não está mais no gabinete; por isso nada foi feito. Escolha os discos novamente.</translation>
    </message>
    <message>
        <source>Disks %1, which you chose, are no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Os discos %1, que você escolheu, não estão mais no gabinete; por isso nada foi feito. Escolha os discos novamente.</translation>
    </message>
</context>
<context>
    <name>SpareSettingPage</name>
    <message>
        <source>No available disks</source>
        <translation>Nenhum disco disponível</translation>
    </message>
    <message>
        <source>No enclosure spare disks</source>
        <translation>Nenhum disco reserva do gabinete</translation>
    </message>
    <message>
        <source>Available Disks: %1</source>
        <translation>Discos disponíveis: %1</translation>
    </message>
    <message>
        <source>Enclosure Spare Disks</source>
        <translation>Discos reserva do gabinete</translation>
    </message>
    <message>
        <source>Assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group.</source>
        <translation>Atribua um disco como reserva do gabinete para todos os grupos RAID ou como reserva dedicada de um grupo RAID específico.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>Grupo RAID:</translation>
    </message>
    <message>
        <source>All RAID Groups</source>
        <translation>Todos os grupos RAID</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>Grupo RAID %1</translation>
    </message>
    <message>
        <source>Dedicated Spare Disks</source>
        <translation>Discos reserva dedicados</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Tipo de RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacidade:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bom</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Set as</source>
        <translation>Definir como</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Reserva do gabinete</translation>
    </message>
    <message>
        <source>Dedicated: RAID Group %1</source>
        <translation>Dedicado: grupo RAID %1</translation>
    </message>
    <message>
        <source>Apply Spare Disks Settings</source>
        <translation>Aplicar configurações de discos reserva</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>No dedicated spare disks</source>
        <translation>Nenhum disco reserva dedicado</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Discos membros</translation>
    </message>
    <message>
        <source>The answer of %1 to the new spare disk settings was lost on its way. The enclosure answers again: it took the new settings.</source>
        <translation>A resposta de %1 às novas configurações de discos reserva se perdeu no caminho. O gabinete responde novamente: ele aplicou as novas configurações.</translation>
    </message>
    <message>
        <source>%1 did not take the new spare disk settings. The spare disks page shows the settings the enclosure keeps.</source>
        <translation>%1 não aplicou as novas configurações de discos reserva. A página de discos reserva mostra as configurações que o gabinete mantém.</translation>
    </message>
    <message>
        <source>The new spare disk settings for %1 were not applied: another enclosure was selected.</source>
        <translation>As novas configurações de discos reserva de %1 não foram aplicadas: outro gabinete foi selecionado.</translation>
    </message>
    <message>
        <source>Are you sure you want to apply the new RAID spare disk settings to %1?</source>
        <translation>Tem certeza de que deseja aplicar as novas configurações de discos reserva RAID a %1?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Protect your data, expand your storage</source>
        <translation>Proteja seus dados, expanda seu armazenamento</translation>
    </message>
</context>
<context>
    <name>TempAlertSetting</name>
    <message>
        <source>%1 refused the new warning temperature threshold.</source>
        <translation>%1 recusou o novo limite de aviso de temperatura.</translation>
    </message>
    <message>
        <source>Threshold must be between 55%1C and 69%1C.</source>
        <translation>O limite deve estar entre 55%1C e 69%1C.</translation>
    </message>
    <message>
        <source>Temperature threshold (%1C):</source>
        <translation>Limite de temperatura (%1C):</translation>
    </message>
    <message>
        <source>Specify a temperature threshold for the device. When the temperature exceeds the threshold, the device will beep and the health status will change to &quot;Warning&quot;.</source>
        <translation>Especifique um limite de temperatura para o dispositivo. Quando a temperatura ultrapassar o limite, o dispositivo emitirá bipes e o status mudará para &quot;Aviso&quot;.</translation>
    </message>
    <message>
        <source>Device Temperature Threshold</source>
        <translation>Limite de temperatura do dispositivo</translation>
    </message>
    <message>
        <source>Warning temperature</source>
        <translation>Temperatura de aviso</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>Atualização do %1</translation>
    </message>
</context>
<context>
    <name>UpgradeRaid</name>
    <message>
        <source>Add disks to expand RAID group capacity, or migrate to another RAID type.</source>
        <translation>Adicione discos para expandir a capacidade do grupo RAID ou migre para outro tipo de RAID.</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>Configuração atual:</translation>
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
        <translation>RAID %1 (disco %2) + reserva dedicada (disco %3)</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Capacidade: %1</translation>
    </message>
    <message>
        <source>Step 1.</source>
        <translation>Etapa 1.</translation>
    </message>
    <message>
        <source>Step 2.</source>
        <translation>Etapa 2.</translation>
    </message>
    <message>
        <source>Add disks:</source>
        <translation>Adicionar discos:</translation>
    </message>
    <message>
        <source>Select RAID type:</source>
        <translation>Selecionar tipo de RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacidade:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Antes:</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Depois:</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Expandir/migrar RAID</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bom</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>Expansão de RAID</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>Migração de RAID</translation>
    </message>
    <message>
        <source>All data on the selected disks will be deleted. This process might take a long time. Are you sure you want to continue?</source>
        <translation>Todos os dados dos discos selecionados serão excluídos. Este processo pode demorar bastante. Tem certeza de que deseja continuar?</translation>
    </message>
    <message>
        <source>Disks to Add</source>
        <translation>Discos a adicionar</translation>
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
        <translation>Atualizando...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Pesquisando...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Aguardando...</translation>
    </message>
</context>
<context>
    <name>raidRecoveryDlg</name>
    <message>
        <source>RAID Group Recovery</source>
        <translation>Recuperação do grupo RAID</translation>
    </message>
    <message>
        <source>%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has been detected, and then click &quot;Recover&quot;.</source>
        <translation>%1 falhou. Se um disco foi desconectado por engano, insira-o novamente, verifique se ele foi detectado e clique em &quot;Recuperar&quot;.</translation>
    </message>
    <message>
        <source>If a disk failed and it cannot be detected or repaired, then the RAID group cannot be recovered.</source>
        <translation>Se um disco falhou e não pode ser detectado nem reparado, o grupo RAID não pode ser recuperado.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Failed to recover RAID group. Please try RAID recovery again, or install new disks to create a new RAID group.</source>
        <translation>Falha ao recuperar o grupo RAID. Tente a recuperação do RAID novamente ou instale novos discos para criar um novo grupo RAID.</translation>
    </message>
</context>
</TS>
