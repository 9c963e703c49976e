<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JBOD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Migrating...(%1%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizing...(%1%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelk Halvenor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
