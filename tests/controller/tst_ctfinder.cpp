// The finder datagram codec, the reply parser, the link worker and the detector on loopback.

#include "CTDetector.h"
#include "CZELKRaidAPI.h"
#include "ControllerBackend.h"
#include "ControllerDiscovery.h"
#include "EnclosureSim.h"
#include "FindCT.h"
#include "FinderPacket.h"
#include "FinderResponder.h"
#include "FinderTestSupport.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QNetworkInterface>
#include <QSignalSpy>
#include <QThread>
#include <QtEndian>

#include <unistd.h>

using namespace Qcommon;
using EnclosureSimulation::FinderResponder;

namespace {
const QString kHostMac = QStringLiteral("02:5a:4c:4b:00:02");
const QString kEnclosureAddress = QStringLiteral("127.0.0.2");

QByteArray replyHeader(const QByteArray &mac = QByteArray::fromHex("025a4c4b0001"), quint16 command = 1)
{
    QByteArray packet(16, '\0');
    packet.replace(0, 6, mac);
    qToLittleEndian<quint16>(command, reinterpret_cast<uchar *>(packet.data()) + 10);
    qToLittleEndian<quint16>(kFinderMarker, reinterpret_cast<uchar *>(packet.data()) + 14);
    return packet;
}

/// A finder port of this test run: no other engineer's tests share it.
quint16 testPort()
{
    return quint16(20000 + (::getpid() % 20000));
}

CTLink loopbackLink()
{
    CTLink link = CTLink::fromSystem(QStringLiteral("lo"));
    link.hostMac = kHostMac;
    link.running = true;
    return link;
}

/// The emulated enclosure on 127.0.0.2: HTTP and the finder responder in one thread.
struct LoopbackEnclosure
{
    LoopbackEnclosure()
        : http([] {
            EnclosureSimulation::SimConfig config;
            config.listenAddress = kEnclosureAddress;
            return config;
        }())
    {
        thread.start();
        responder.moveToThread(&thread);
        FinderResponder::Settings settings;
        settings.httpPort = http.port();
        settings.replyPort = testPort();
        responder.setSettings(settings);
        QMetaObject::invokeMethod(
            &responder, [this] { listening = responder.listen(kEnclosureAddress, testPort()); },
            Qt::BlockingQueuedConnection);
    }
    ~LoopbackEnclosure()
    {
        QMetaObject::invokeMethod(
            &responder, [this] { responder.moveToThread(QCoreApplication::instance()->thread()); },
            Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    void change(const std::function<void(FinderResponder::Settings &)> &edit)
    {
        FinderResponder::Settings settings = responder.settings();
        edit(settings);
        responder.setSettings(settings);
    }

    EnclosureSimulation::EnclosureSimThread http;
    QThread thread;
    FinderResponder responder;
    bool listening = false;
};

FindCTWorker *loopbackWorker(int listenMs = 8000)
{
    auto *worker
        = new FindCTWorker(QStringLiteral("lo"), testPort(), [](const QString &) { return loopbackLink(); });
    worker->setQueryTarget(QHostAddress(kEnclosureAddress));
    worker->setListenTimeMs(listenMs);
    worker->setPingEnabled(false);
    return worker;
}
} // namespace

class TestCtFinder : public QObject
{
    Q_OBJECT

private slots:
    void queryBytes();
    void validity_data();
    void validity();
    void tagLookup();
    void parserReadsReply();
    void parserRejects_data();
    void parserRejects();
    void hugeAdapterCountReturnsAtOnce();
    void listFormAddressChoice();
    void quickConnectionAddress();
    void macPairing_data();
    void macPairing();
    void linkSubnet();
    void workerFindsEnclosure();
    void workerIgnoresForeignReplies_data();
    void workerIgnoresForeignReplies();
    void delayedDuplicatesReportOnce();
    void stopListenEndsPromptly();
    void detectorReportsAndForgets();
    void discoveryRegistersThroughTheFacade();
};

void TestCtFinder::queryBytes()
{
    QCOMPARE(ServerPacketParser::query().toHex(), QByteArray("000000000000436c0000010000002504"));
    QCOMPARE(ServerPacketParser::OnRecvAuthenticateData(QByteArray(15, '\0')), -1);
    QByteArray header = replyHeader();
    header[12] = 7;
    QCOMPARE(ServerPacketParser::OnRecvAuthenticateData(header), -4);
}

void TestCtFinder::validity_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<bool>("valid");
    QTest::newRow("reply") << replyHeader() << true;
    QTest::newRow("command 5") << replyHeader(QByteArray::fromHex("025a4c4b0001"), 5) << true;
    QTest::newRow("command 2") << replyHeader(QByteArray::fromHex("025a4c4b0001"), 2) << false;
    QTest::newRow("own query") << ServerPacketParser::query() << false;
    QTest::newRow("zero mac byte 1") << replyHeader(QByteArray::fromHex("02004c4b0001")) << false;
    QTest::newRow("short") << QByteArray(10, 'x') << false;
}

void TestCtFinder::validity()
{
    QFETCH(QByteArray, packet);
    QFETCH(bool, valid);
    QCOMPARE(ServerPacketParser::isValidPacket(packet), valid);
}

void TestCtFinder::tagLookup()
{
    TagWriter tags;
    QVERIFY(tags.addInteger(1, 7, true)); // extended tag 1 first
    QVERIFY(tags.addString(1, "plain"));
    QVERIFY(tags.addString(40, "KV-XX"));
    QVERIFY(!tags.add(300, QByteArray(124, 'x')));
    QVERIFY(!tags.add(3, QByteArray(256, 'x')));
    QByteArray data;
    const QByteArray packet = replyHeader() + tags.bytes();
    QVERIFY(ServerPacketParser::tagData(packet, 1, &data));
    QCOMPARE(data.size(), 4); // the first match wins, whichever form
    QCOMPARE(ServerPacketParser::tagText(packet, 40, 128), QStringLiteral("KV-XX"));
    QVERIFY(!ServerPacketParser::tagData(replyHeader(), 1, &data));
    // A tag that runs past the datagram is absent.
    QVERIFY(!ServerPacketParser::tagData(packet.left(packet.size() - 2), 40, &data));
    unsigned char mac[6] = { 0x02, 0x00, 0x00, 0xab, 0xcd, 0xef };
    QCOMPARE(ServerPacketParser::data2MACAddress(mac), QStringLiteral("02-00-00-AB-CD-EF"));
}

void TestCtFinder::parserReadsReply()
{
    FinderResponder::Settings settings;
    settings.httpPort = 8123;
    settings.initialised = false;
    const QByteArray packet = FinderResponder::reply(settings);
    ServerProfile profile;
    QVERIFY(ServerPacketParser::ParseAcquireServerData(QStringLiteral("02-5A-4C-4B-00-01"), 0xA9FE4D02,
                                                       packet, &profile));
    QCOMPARE(profile.modelName, QStringLiteral("KV-XX"));
    QCOMPARE(profile.serverName, QStringLiteral("KV-518CT-Office"));
    QCOMPARE(profile.port, 8123);
    QCOMPARE(profile.initialised, 0);
    QCOMPARE(profile.addressText, QStringLiteral("169.254.77.2"));
}

void TestCtFinder::parserRejects_data()
{
    QTest::addColumn<int>("availability");
    QTest::addColumn<QString>("name");
    QTest::newRow("unavailable") << 1 << "x";
    QTest::newRow("unavailable bit 1") << 2 << "x";
    QTest::newRow("no name") << -1 << "";
}

void TestCtFinder::parserRejects()
{
    QFETCH(int, availability);
    QFETCH(QString, name);
    FinderResponder::Settings settings;
    settings.availability = availability;
    settings.serverName = name;
    ServerProfile profile;
    QVERIFY(!ServerPacketParser::ParseAcquireServerData(QString(), 1, FinderResponder::reply(settings),
                                                        &profile));
}

void TestCtFinder::hugeAdapterCountReturnsAtOnce()
{
    FinderResponder::Settings settings;
    settings.listForm = true;
    settings.adapterCount = 0x7fffffff;
    settings.adapterAddress = QByteArray::fromHex("a9fe4d02");
    ServerProfile profile;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(ServerPacketParser::ParseAcquireServerData(QString(), 0xA9FE4D02,
                                                       FinderResponder::reply(settings), &profile));
    QVERIFY(timer.elapsed() < 1000);
    QCOMPARE(profile.adapterCount, 1);
}

void TestCtFinder::listFormAddressChoice()
{
    FinderResponder::Settings settings;
    settings.listForm = true;
    settings.adapterAddress = QByteArray::fromHex("a9fe4d09");
    ServerProfile profile;
    QVERIFY(ServerPacketParser::ParseAcquireServerData(QString(), 0xA9FE4D02,
                                                       FinderResponder::reply(settings), &profile));
    QCOMPARE(profile.addressText, QStringLiteral("169.254.77.9"));
}

void TestCtFinder::quickConnectionAddress()
{
    TagWriter tags;
    tags.addString(1, "KV-518CT");
    tags.addString(40, "KV-XX");
    tags.addInteger(53, 8080);
    tags.addInteger(613, 0x20, true);
    QByteArray quick(22, '\0');
    quick.replace(0, 5, "link0");
    quick.replace(18, 4, QByteArray::fromHex("a9fe4d07"));
    tags.add(620, quick, true);
    ServerProfile profile;
    QVERIFY(ServerPacketParser::ParseAcquireServerData(QString(), 0xA9FE4D02, replyHeader() + tags.bytes(),
                                                       &profile));
    QCOMPARE(profile.connectionType, 0x20);
    QCOMPARE(profile.addressText, QStringLiteral("169.254.77.7"));
    // Without the connection-type bit the tag is not read: the sender's address stays.
    TagWriter plain;
    plain.addString(1, "KV-518CT");
    plain.add(620, quick, true);
    QVERIFY(ServerPacketParser::ParseAcquireServerData(QString(), 0xA9FE4D02, replyHeader() + plain.bytes(),
                                                       &profile));
    QCOMPARE(profile.addressText, QStringLiteral("169.254.77.2"));
}

void TestCtFinder::macPairing_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("enclosure");
    QTest::addColumn<bool>("pairs");
    QTest::newRow("+2") << "00:11:22:33:44:57"
                        << "00-11-22-33-44-55" << true;
    QTest::newRow("same") << "00:11:22:33:44:55"
                          << "00-11-22-33-44-55" << true;
    QTest::newRow("+3") << "00:11:22:33:44:58"
                        << "00-11-22-33-44-55" << false;
    QTest::newRow("below") << "00:11:22:33:44:55"
                           << "00-11-22-33-44-58" << false;
}

void TestCtFinder::macPairing()
{
    QFETCH(QString, host);
    QFETCH(QString, enclosure);
    QFETCH(bool, pairs);
    QCOMPARE(FindCTWorker::macsPair(host, enclosure), pairs);
}

void TestCtFinder::linkSubnet()
{
    CTLink link;
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("169.254.3.4")));
    entry.setNetmask(QHostAddress(QStringLiteral("255.255.0.0")));
    link.ipv4.append(entry);
    QVERIFY(link.holdsHost(QHostAddress(QStringLiteral("169.254.200.7")).toIPv4Address()));
    QVERIFY(!link.holdsHost(QHostAddress(QStringLiteral("192.168.1.20")).toIPv4Address()));
    QVERIFY(!link.holdsHost(QHostAddress(QStringLiteral("169.254.255.255")).toIPv4Address()));
    QVERIFY(!link.holdsHost(QHostAddress(QStringLiteral("169.254.3.4")).toIPv4Address()));
}

void TestCtFinder::workerFindsEnclosure()
{
    LoopbackEnclosure enclosure;
    QVERIFY(enclosure.listening);
    const QList<CTDevInfo> found = halvdesk::test::runWorker(loopbackWorker(), 10000);
    QCOMPARE(found.size(), 1);
    const CTDevInfo info = found.first();
    QCOMPARE(info.address, kEnclosureAddress);
    QCOMPARE(info.port, int(enclosure.http.port()));
    QCOMPARE(info.enclosureMac, QStringLiteral("02-5A-4C-4B-00-01"));
    QCOMPARE(info.hostMac, kHostMac);
    QCOMPARE(info.interfaceName, QStringLiteral("lo"));
    QVERIFY(info.initialised);
}

void TestCtFinder::workerIgnoresForeignReplies_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("other model") << "model";
    QTest::newRow("unpaired mac") << "mac";
    QTest::newRow("command 5") << "command";
    QTest::newRow("foreign address") << "address";
    QTest::newRow("silence") << "silence";
}

void TestCtFinder::workerIgnoresForeignReplies()
{
    QFETCH(QString, fault);
    LoopbackEnclosure enclosure;
    QVERIFY(enclosure.listening);
    enclosure.change([&](FinderResponder::Settings &settings) {
        if (fault == QLatin1String("model"))
            settings.model = QStringLiteral("kv-xx");
        else if (fault == QLatin1String("mac"))
            settings.mac = QByteArray::fromHex("025a4c4b0009");
        else if (fault == QLatin1String("command"))
            settings.command = 5;
        else if (fault == QLatin1String("address")) {
            settings.listForm = true;
            settings.adapterAddress = QByteArray::fromHex("c0a80114"); // 192.168.1.20, not on the link
        } else
            settings.silent = true;
    });
    QCOMPARE(halvdesk::test::runWorker(loopbackWorker(2500), 10000).size(), 0);
    QVERIFY(enclosure.responder.queries() >= 2);
}

void TestCtFinder::delayedDuplicatesReportOnce()
{
    LoopbackEnclosure enclosure;
    enclosure.change([](FinderResponder::Settings &settings) {
        settings.delayMs = 300;
        settings.duplicates = 3;
    });
    QCOMPARE(halvdesk::test::runWorker(loopbackWorker(), 10000).size(), 1);
}

void TestCtFinder::stopListenEndsPromptly()
{
    LoopbackEnclosure enclosure;
    enclosure.change([](FinderResponder::Settings &settings) { settings.silent = true; });
    QThread thread;
    FindCTWorker *worker = loopbackWorker(300000);
    worker->moveToThread(&thread);
    QSignalSpy finished(worker, &FindCTWorker::finished);
    connect(&thread, &QThread::started, worker, &FindCTWorker::startListen);
    thread.start();
    QTRY_VERIFY(enclosure.responder.queries() >= 1);
    QElapsedTimer timer;
    timer.start();
    worker->stopListen();
    // The worker may end before a wait() here would start listening for the signal: count it.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
    QVERIFY(timer.elapsed() < 5000); // not the 300 s listening period
    thread.quit();
    thread.wait();
    delete worker;
}

void TestCtFinder::detectorReportsAndForgets()
{
    LoopbackEnclosure enclosure;
    QStringList links { QStringLiteral("lo") };
    CTDetector detector([&links] { return links; }, [](const QString &) { return loopbackWorker(); });
    detector.setReportDelayMs(100);
    detector.setLinkPollMs(200);
    QSignalSpy reports(&detector, &CTDetector::ruriRerDeviceChange);
    detector.start();
    QTRY_VERIFY_WITH_TIMEOUT(!reports.isEmpty() && !reports.last().at(0).value<CTAddressMap>().isEmpty(),
                             10000);
    const auto map = reports.last().at(0).value<CTAddressMap>();
    QCOMPARE(map.firstKey(), kEnclosureAddress);
    QCOMPARE(map.first().interfaceName, QStringLiteral("lo"));
    // The link goes away: its enclosure leaves the list.
    links.clear();
    QTRY_VERIFY_WITH_TIMEOUT(reports.last().at(0).value<CTAddressMap>().isEmpty(), 5000);
    detector.stop();
}

void TestCtFinder::discoveryRegistersThroughTheFacade()
{
    LoopbackEnclosure enclosure;
    ControllerBackend::install(ControllerBackend::Options());
    auto api = std::make_unique<CZELKRaidAPI>();
    g_ZELKRaidAPI = api.get();
    int rebuilds = 0;
    auto *detector = new CTDetector([] { return QStringList { QStringLiteral("lo") }; },
                                    [](const QString &) { return loopbackWorker(); });
    detector->setReportDelayMs(100);
    ControllerDiscovery discovery(
        [&] {
            ++rebuilds;
            api->initializeAllControllerInfo();
        },
        detector);
    QSignalSpy reported(&discovery, &ControllerDiscovery::enclosuresReported);
    discovery.start();
    QTRY_VERIFY_WITH_TIMEOUT(api->getControllerNumber() == 1, 10000);
    QCOMPARE(api->getDeviceSN(0), QStringLiteral("Q23CT0001"));
    RURIRER_CONTROLLERTYPE type = RURIRER_CONTROLLERTYPE_UNKNOWN;
    QVERIFY(api->getControllerType(QStringLiteral("Q23CT0001"), type));
    QCOMPARE(int(type), int(RURIRER_CONTROLLERTYPE_CONTROLLER));
    QVERIFY(api->getCTDevIPPortInfo().contains(kEnclosureAddress));
    // The poller's pass over the registered enclosure.
    _EVENT_TYPE events[10];
    int count = -1;
    _NOTIFICATION_GROUP group {};
    auto snapshot = std::make_unique<_CONTROLLER_INFO>();
    api->getControllerEvent(QStringLiteral("Q23CT0001"), snapshot.get(), &group, events, &count, true);
    QCOMPARE(count, 0);
    discovery.stop();
    api->freeControllerInfo();
    g_ZELKRaidAPI = nullptr;
    DeviceFamilies::setController(nullptr);
    QVERIFY(rebuilds >= 1);
}

HALVDESK_TEST_MAIN(TestCtFinder)
#include "tst_ctfinder.moc"
