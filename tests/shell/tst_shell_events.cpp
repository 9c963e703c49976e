// The event writer's code table, the tray's icon table and balloon queue, the
// reconciliation of arrivals and departures, the first-show geometry and the
// device-log file name, and the end of a refresh.
#include "ShownText.h"
#include "TestMain.h"

#include "CZELKRaidAPI.h"
#include "DeviceLogDownload.h"
#include "DialogAnswerer.h"
#include "DiskNumbering.h"
#include "EventLogWriter.h"
#include "FakeClock.h"
#include "FakeTools.h"
#include "HostDiskVolumes.h"
#include "HostFixture.h"
#include "ProgressMessage.h"
#include "RURIRerMessageBox.h"
#include "RecordingTrayNotifier.h"
#include "RuriRerDialog.h"
#include "RuriRerSettings.h"
#include "RuriRerUtilsServices.h"
#include "SmartVerdictServices.h"
#include "Wait.h"
#include "WaitingDialog.h"
#include "device/DiskSnapshots.h"
#include "device/FakeDeviceManager.h"
#include "device/SnapshotBuilder.h"

#include <QAction>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <memory>

using namespace halvdesk::test;
using HostPlatform::DiskNumbering;

class TestShellEvents : public QObject
{
    Q_OBJECT

    std::array<_CONTROLLER_INFO, 12> m_table {};
    std::array<_CONTROLLER_INFO, 12> m_previous {};
    QMap<QString, int> m_remembered;
    _RURIRER_SYSTEM_INFO m_system {};
    _RURIRER_VENDOR_LIMITS m_limits {};

    EventLogWriter::Context context(bool visible = true)
    {
        EventLogWriter::Context c;
        c.table = m_table.data();
        c.previous = m_previous.data();
        c.count = 1;
        c.deviceName = [](const QString &id) { return id + QStringLiteral(" #1"); };
        c.rememberedRaidNumbers = &m_remembered;
        c.windowVisible = visible;
        c.systemInfo = [this](const QString &, _RURIRER_SYSTEM_INFO &info) {
            info = m_system;
            return true;
        };
        c.vendorLimits = [this](const QString &, _RURIRER_VENDOR_LIMITS &limits) {
            limits = m_limits;
            return true;
        };
        return c;
    }

    std::unique_ptr<FakeBridgeFamily> m_bridge;
    std::unique_ptr<DialogAnswerer> m_answerer;
    QList<FakeEnclosurePtr> m_enclosures;

    FakeEnclosurePtr addEnclosure(const _CONTROLLER_INFO &info)
    {
        auto enclosure = FakeEnclosurePtr::create(EventLogWriter::deviceId(info),
                                                  RURIRER_CONTROLLERTYPE(info.controllerType),
                                                  std::uint16_t(info.productId));
        enclosure->setSnapshot(info);
        m_enclosures << enclosure;
        m_bridge->setEnclosures(m_enclosures);
        return enclosure;
    }

    std::unique_ptr<RuriRerDialog> makeWindow()
    {
        ShellOptions options;
        options.hostDetection = false;
        options.controllerDiscovery = false;
        auto window = std::make_unique<RuriRerDialog>(nullptr, options);
        window->slotInitContinue();
        return window;
    }

    /// What a box's labels say, one after another.
    static QString labelTexts(const QDialog *dialog)
    {
        QStringList texts;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                texts << label->text();
        return texts.join(QLatin1Char(' '));
    }

    /// An answer that keeps what each box about a group says ("title: labels"), closing it, and closes the
    /// others alone (the start-up's reminders, a progress window's own outcome); it answers every box.
    static DialogAnswerer::Answer keepGroupBoxes(DialogAnswerer *answerer, QStringList *boxes)
    {
        return [answerer, boxes](QDialog *dialog) {
            answerer->enqueue(keepGroupBoxes(answerer, boxes));
            static const QRegularExpression named(QStringLiteral(" RAID Group \\d+$"));
            if (qobject_cast<MessageBoxBase *>(dialog) && named.match(dialog->windowTitle()).hasMatch())
                *boxes << dialog->windowTitle() + QStringLiteral(": ") + labelTexts(dialog);
            return int(QDialog::Rejected);
        };
    }

    /// Hands @p window the poller's report of @p enclosure's new state @p info, with the event @p code unless
    /// 0.
    static void report(RuriRerDialog &window, FakeEnclosure &enclosure, const _CONTROLLER_INFO &info,
                       uint code)
    {
        report(window, enclosure, info, code != 0 ? QList<uint> { code } : QList<uint> {});
    }

    /// As above, with the events @p codes of group 0 in the poller's order.
    static void report(RuriRerDialog &window, FakeEnclosure &enclosure, const _CONTROLLER_INFO &info,
                       const QList<uint> &codes)
    {
        enclosure.setSnapshot(info);
        g_ZELKRaidAPI->initializeAllControllerInfo();
        RuriRerEventInfoList reports(1);
        reports[0] = _RURIRER_EVENTINFO {};
        reports[0].info = info;
        for (uint code : codes) {
            _EVENT_TYPE &e = reports[0].events[reports[0].eventCount++];
            e.code = code;
            qstrncpy(e.deviceId, info.deviceId, sizeof e.deviceId);
        }
        window.slotUpdateControllerState(true, reports, 1);
    }

    /// A KV-71 with a mirror over its two disks in @p status.
    static _CONTROLLER_INFO mirrorSnapshot(RURIRER_RAIDSTATUS status)
    {
        return SnapshotBuilder::kv71(QStringLiteral("MIRROR1"))
            .disks({ 0, 1 })
            .group(0, RURIRER_RAIDTYPE_RAID1, { 0, 1 }, status)
            .build();
    }

    /// The back ends of a window whose one enclosure is mirrorSnapshot(@p status).
    FakeEnclosurePtr addMirrorEnclosure(RURIRER_RAIDSTATUS status)
    {
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        return addEnclosure(mirrorSnapshot(status));
    }

    /// The rows of @p window's event log whose code is among @p codes.
    static int loggedAmong(RuriRerDialog &window, const QList<int> &codes)
    {
        QVector<_EVENTLOG_DATA> rows;
        window.eventStore().getLogEvent(0, 0, true, QString(), 0, rows);
        return int(std::count_if(rows.cbegin(), rows.cend(),
                                 [&codes](const _EVENTLOG_DATA &row) { return codes.contains(row.MsgID); }));
    }

    /// The codes among @p codes of @p window's event log, oldest first.
    static QList<int> loggedInOrder(RuriRerDialog &window, const QList<int> &codes)
    {
        QVector<_EVENTLOG_DATA> rows;
        window.eventStore().getLogEvent(0, 0, true, QString(), 0, rows);
        QList<int> told;
        for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
            if (codes.contains(int(it->MsgID)))
                told << int(it->MsgID);
        }
        return told;
    }

    static RuriRerEventInfoList rescanReport()
    {
        RuriRerEventInfoList reports(1);
        reports[0] = _RURIRER_EVENTINFO {};
        reports[0].eventCount = 1;
        reports[0].events[0].code = 51;
        return reports;
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Zelk"));
        QCoreApplication::setApplicationName(QStringLiteral("Zelk Halvenor"));
        RecordingTrayNotifier::install();
    }

    void init()
    {
        m_table.fill(_CONTROLLER_INFO {});
        m_previous.fill(_CONTROLLER_INFO {});
        m_table[0] = SnapshotBuilder::kv73(QStringLiteral("DEV1")).disks({ 0, 1 }).build();
        m_previous[0] = m_table[0];
        m_remembered.clear();
        m_system = _RURIRER_SYSTEM_INFO {};
        m_limits = _RURIRER_VENDOR_LIMITS {};
    }

    // A failed check leaves early; the next test starts clean all the same.
    void cleanup()
    {
        delete g_ZELKRaidAPI;
        g_ZELKRaidAPI = nullptr;
        m_enclosures.clear();
        m_bridge.reset();
        m_answerer.reset();
    }

    void ignoredCodesAndIndexesMakeNothing_data()
    {
        QTest::addColumn<uint>("code");
        QTest::addColumn<int>("index");
        QTest::newRow("index 12") << 1u << 12;
        QTest::newRow("code 0") << 0u << 0;
        QTest::newRow("code 126") << 126u << 0;
        QTest::newRow("settings report 24") << 24u << 0;
        QTest::newRow("rescan report 51") << 51u << 0;
        QTest::newRow("fault 112") << 112u << 0;
    }

    void ignoredCodesAndIndexesMakeNothing()
    {
        QFETCH(uint, code);
        QFETCH(int, index);
        const auto result = EventLogWriter::build(context(), code, uchar(index), 0, 0);
        QVERIFY(!result.store);
    }

    void levelsAndFields_data()
    {
        QTest::addColumn<uint>("code");
        QTest::addColumn<int>("level");
        QTest::newRow("connected") << 1u << 0;
        QTest::newRow("disconnected") << 2u << 1;
        QTest::newRow("recovery failed stays information") << 99u << 0;
        QTest::newRow("firmware update failed") << 6u << 2;
        QTest::newRow("scan stopped") << 49u << 1;
        QTest::newRow("over-provisioning changed") << 121u << 0;
        QTest::newRow("over-provisioning not changed") << 122u << 2;
        QTest::newRow("over-provisioning changed, volume not grown") << 123u << 1;
        QTest::newRow("not answering") << 124u << 1;
        QTest::newRow("answering again") << 125u << 0;
    }

    void levelsAndFields()
    {
        QFETCH(uint, code);
        QFETCH(int, level);
        const auto result = EventLogWriter::build(context(), code, 0, 0, 0);
        QVERIFY(result.store);
        QCOMPARE(int(result.record.EventType), level);
        QCOMPARE(result.record.MsgID, int(code));
        QCOMPARE(result.record.ControllerSN, QStringLiteral("DEV1"));
        QCOMPARE(result.record.DeviceName, QStringLiteral("DEV1 #1"));
    }

    // A disk that fails is logged beside its row, as it fails, naming the disk by its bay and model.
    void diskFailureLineNamesTheDisk()
    {
        m_table[0].sataPorts[1].errorBits = 4;
        const auto result = EventLogWriter::build(context(), 29, 0, 0, 1);
        QVERIFY(result.store);
        QVERIFY(result.logLineIsError);
        QCOMPARE(result.logLine,
                 QStringLiteral("[RURIRer] Disk: [DEV1 #1 DEV1: Disk 2 (%1)] Error(4)")
                     .arg(result.record.DiskName));
        QVERIFY(!result.record.DiskName.isEmpty());
    }

    void stateLinesAreErrorsOnlyWhereSomethingFailed_data()
    {
        QTest::addColumn<uint>("code");
        QTest::addColumn<bool>("error");
        QTest::newRow("disk in, group normal") << 7u << false;
        QTest::newRow("disk in, group failed") << 12u << true;
        QTest::newRow("disk in, group degraded") << 17u << true;
        QTest::newRow("disk in, group in backup") << 23u << false;
        QTest::newRow("voltage fault") << 100u << true;
    }

    void stateLinesAreErrorsOnlyWhereSomethingFailed()
    {
        QFETCH(uint, code);
        QFETCH(bool, error);
        const auto result = EventLogWriter::build(context(), code, 0, 0, 0);
        QVERIFY(!result.store);
        QVERIFY(!result.logLine.isEmpty());
        QCOMPARE(result.logLineIsError, error);
    }

    void connectionBusIsRecordedOnlyWithItsText_data()
    {
        QTest::addColumn<int>("bus");
        QTest::addColumn<bool>("stored");
        QTest::newRow("USB") << int(RURIRER_BUS_USB) << true;
        QTest::newRow("Thunderbolt") << int(RURIRER_BUS_THUNDERBOLT) << true;
        QTest::newRow("drive adapter's SATA") << int(RURIRER_BUS_SATA) << false;
        QTest::newRow("unknown") << int(RURIRER_BUS_UNKNOWN) << false;
    }

    void connectionBusIsRecordedOnlyWithItsText()
    {
        // A record the catalogue gives no text would be an empty line in the event log.
        QFETCH(int, bus);
        QFETCH(bool, stored);
        const auto result = EventLogWriter::build(context(), 3, 0, uchar(bus), 0);
        QCOMPARE(result.store, stored);
        if (!stored)
            return;
        CZELKRaidAPI api;
        QString message;
        QString copy;
        api.translateEventMessage(&result.record, message, copy);
        QVERIFY(!message.isEmpty());
    }

    void diskConnectedWithErrorBitsIsAnError()
    {
        m_table[0].sataPorts[1].errorBits = 0x0004;
        auto result = EventLogWriter::build(context(), 27, 0, 0, 1);
        QCOMPARE(int(result.record.EventType), int(RURIRER_EVENT_ERROR));
        QCOMPARE(result.record.RAIDName, QStringLiteral("4"));
        m_table[0].sataPorts[1].errorBits = 0;
        result = EventLogWriter::build(context(), 27, 0, 0, 1);
        QCOMPARE(int(result.record.EventType), int(RURIRER_EVENT_INFORMATION));
        QVERIFY(result.record.RAIDName.isEmpty());
    }

    void diskTemperatureText_data()
    {
        QTest::addColumn<int>("media");
        QTest::addColumn<int>("celsius");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("caution");
        QTest::newRow("solid state") << 1 << 66 << "66:70"
                                     << "66:65";
        QTest::newRow("hard disk") << 3 << 58 << "58:60"
                                   << "58:55";
    }

    void diskTemperatureText()
    {
        QFETCH(int, media);
        QFETCH(int, celsius);
        QFETCH(QString, warning);
        QFETCH(QString, caution);
        m_table[0].sataPorts[0].mediaKind = media;
        m_table[0].smart.disks[0].attributes[3].id = 194;
        m_table[0].smart.disks[0].attributes[3].raw[0] = uchar(celsius);
        QCOMPARE(EventLogWriter::build(context(), 57, 0, 0, 0).record.RAIDName, warning);
        QCOMPARE(EventLogWriter::build(context(), 58, 0, 0, 0).record.RAIDName, caution);
    }

    void enclosureTemperatureThresholdDefaultsTo55()
    {
        m_system.temperature = 61;
        for (uint code : { 102u, 107u, 109u, 118u })
            QCOMPARE(EventLogWriter::build(context(), code, 0, 0, 0).record.threshold, 55);
        QCOMPARE(EventLogWriter::build(context(), 102, 0, 0, 0).record.RAIDName, QStringLiteral("61"));
    }

    // An enclosure that refuses the program's password has its own event, a warning, like a departure.
    void refusedPasswordIsAWarning()
    {
        for (uint code : { 2u, 119u }) {
            const auto result = EventLogWriter::build(context(), code, 0, 0, 0);
            QVERIFY(result.store);
            QCOMPARE(int(result.record.EventType), int(RURIRER_EVENT_WARNING));
        }
    }

    void hiddenWindowKeepsFailedGroupsForLater()
    {
        m_table[0] = SnapshotBuilder::kv73(QStringLiteral("DEV1"))
                         .disks({ 0, 1 })
                         .group(0, RURIRER_RAIDTYPE_RAID1, { 0, 1 }, RURIRER_RAIDSTATUS_FAILED)
                         .build();
        auto result = EventLogWriter::build(context(false), 14, 0, 0, 0);
        QCOMPARE(int(result.pending), int(EventLogWriter::Pending::Failed));
        QVERIFY(result.attention);
        QVERIFY(result.explanationText.isEmpty());
        // Code 16 only asks for attention.
        result = EventLogWriter::build(context(false), 16, 0, 0, 0);
        QCOMPARE(int(result.pending), int(EventLogWriter::Pending::None));
        QVERIFY(result.attention);
        // Visible: the explanation at once.
        result = EventLogWriter::build(context(true), 13, 0, 0, 0);
        QVERIFY(!result.explanationText.isEmpty());
        QCOMPARE(result.explanationIcon, 3);
    }

    // The box each group event raises, by the group's state in the same report.
    void boxOfEachGroupEvent_data()
    {
        QTest::addColumn<uint>("code");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("kind"); // ExplanationTurn::Kind
        const int none = int(ExplanationTurn::Kind::None), failed = int(ExplanationTurn::Kind::Failed),
                  degraded = int(ExplanationTurn::Kind::Degraded);
        QTest::newRow("13 failed") << 13u << int(RURIRER_RAIDSTATUS_FAILED) << failed;
        QTest::newRow("15 failed (controller)") << 15u << int(RURIRER_RAIDSTATUS_FAILED_OTHER) << failed;
        QTest::newRow("16 rebuild failed (controller)")
            << 16u << int(RURIRER_RAIDSTATUS_FAILED_OTHER) << failed;
        QTest::newRow("14 rebuild failed") << 14u << int(RURIRER_RAIDSTATUS_FAILED) << failed;
        QTest::newRow("19 rebuild stopped, degraded") << 19u << int(RURIRER_RAIDSTATUS_DEGRADED) << degraded;
        QTest::newRow("19 rebuilding again") << 19u << int(RURIRER_RAIDSTATUS_REBUILDING) << none;
        QTest::newRow("18 degraded") << 18u << int(RURIRER_RAIDSTATUS_DEGRADED) << degraded;
        QTest::newRow("18 rebuilt by now") << 18u << int(RURIRER_RAIDSTATUS_NORMAL) << none;
    }

    void boxOfEachGroupEvent()
    {
        QFETCH(uint, code);
        QFETCH(int, status);
        QFETCH(int, kind);
        m_table[0] = SnapshotBuilder::kv73(QStringLiteral("DEV1"))
                         .disks({ 0, 1, 2 })
                         .group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 }, RURIRER_RAIDSTATUS(status))
                         .missingMember(0, 0)
                         .build();
        const auto result = EventLogWriter::build(context(), code, 0, 0, 0);
        QCOMPARE(int(result.explanationKind), kind);
        QCOMPARE(result.explanationText.isEmpty(), kind == int(ExplanationTurn::Kind::None));
        if (kind == int(ExplanationTurn::Kind::Failed))
            QVERIFY2(result.explanationText.startsWith(QStringLiteral("RAID group failed.")),
                     qPrintable(result.explanationText));
        if (kind != int(ExplanationTurn::Kind::None))
            QCOMPARE(result.explanationGroup, EventLogWriter::raidSerial(m_table[0].raidPorts[0]));
    }

    // Each departure names its own bay and the disk that left it, as the pass compared it, whatever the bay
    // holds by now (nothing, or a new disk put in meanwhile); the disk taken in to rebuild (20) names the
    // disk that came. A group's own row (its bay's disk still there) names that disk, as before.
    void departureNamesTheDiskThatLeft_data()
    {
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("inBayNow"); ///< the model in bay 1 now; empty for none
        QTest::addColumn<QString>("named");
        const QString gone = QStringLiteral("WDC WD40EFRX"), came = QStringLiteral("ZELK HDD H8");
        for (uint code : { 13u, 14u, 15u, 16u, 18u, 19u, 21u, 28u }) {
            QTest::addRow("%u, the bay empty", code) << code << QString() << gone;
            QTest::addRow("%u, a new disk in the bay", code) << code << came << gone;
            QTest::addRow("%u, the disk in its bay", code) << code << gone << gone;
        }
        QTest::newRow("20, the disk taken in") << 20u << came << came;
    }

    void departureNamesTheDiskThatLeft()
    {
        QFETCH(uint, code);
        QFETCH(QString, inBayNow);
        QFETCH(QString, named);
        const RURIRER_RAIDSTATUS status = RuriRer::isGroupFailedEvent(int(code))
            ? RURIRER_RAIDSTATUS_FAILED
            : RURIRER_RAIDSTATUS_DEGRADED;
        m_previous[0] = SnapshotBuilder::kv73(QStringLiteral("DEV1"))
                            .disks({ 0, 1, 2, 3 })
                            .diskModel(1, QStringLiteral("WDC WD40EFRX"))
                            .diskSerial(1, QStringLiteral("GONE1"))
                            .group(0, RURIRER_RAIDTYPE_RAID6, { 0, 1, 2, 3 })
                            .build();
        SnapshotBuilder now = SnapshotBuilder::kv73(QStringLiteral("DEV1")).disks({ 0, 2, 3 });
        if (!inBayNow.isEmpty())
            now.disk(1)
                .diskModel(1, inBayNow)
                .diskSerial(1, inBayNow == named ? QStringLiteral("GONE1") : QStringLiteral("NEW1"));
        m_table[0] = now.group(0, RURIRER_RAIDTYPE_RAID6, { 0, 1, 2, 3 }, status).build();
        const auto result = EventLogWriter::build(context(), code, 0, 0, 1);
        QVERIFY(result.store);
        QCOMPARE(int(result.record.SlotID), 1);
        QCOMPARE(result.record.DiskName, named);
    }

    void groupNumberFallsBackToTheRememberedOne()
    {
        m_table[0] = SnapshotBuilder::kv73(QStringLiteral("DEV1"))
                         .disks({ 0, 1 })
                         .groupSerial(0, QStringLiteral("S1"))
                         .build();
        m_previous[0] = SnapshotBuilder::kv73(QStringLiteral("DEV1"))
                            .disks({ 0, 1 })
                            .group(2, RURIRER_RAIDTYPE_RAID1, { 0, 1 })
                            .groupSerial(2, QStringLiteral("GONE"))
                            .build();
        const QString serial = EventLogWriter::raidSerial(m_previous[0].raidPorts[2]);
        m_remembered.insert(serial, 7);
        const auto result = EventLogWriter::build(context(), 36, 0, 2, 0);
        QCOMPARE(int(result.record.RAIDSlotID), 7);
        QVERIFY(!m_remembered.contains(serial));
        // Without any number the slot + 1 stays.
        QCOMPARE(int(EventLogWriter::build(context(), 9, 0, 4, 0).record.RAIDSlotID), 5);
    }

    void groupChangeEventsNameTheGroupAsShown_data()
    {
        QTest::addColumn<uint>("code");
        QTest::addColumn<bool>("numbered"); ///< the settings hold a number for the group
        QTest::addColumn<int>("expected");
        // A controller enclosure's group in slot 1 (RAID id 2) that the pages show as "RAID Group 1".
        QTest::newRow("assigned as dedicated spare") << 42u << true << 1;
        QTest::newRow("unassigned as dedicated spare") << 43u << true << 1;
        QTest::newRow("failed to assign") << 44u << true << 1;
        QTest::newRow("failed to unassign") << 45u << true << 1;
        QTest::newRow("created, as the others") << 33u << true << 1;
        QTest::newRow("no number stored: the slot") << 42u << false << 2;
        QTest::newRow("over-provisioning changed") << 121u << true << 1;
        QTest::newRow("over-provisioning not changed") << 122u << true << 1;
        QTest::newRow("over-provisioning changed, volume not grown") << 123u << true << 1;
    }
    void groupChangeEventsNameTheGroupAsShown()
    {
        QFETCH(uint, code);
        QFETCH(bool, numbered);
        QFETCH(int, expected);
        m_table[0] = SnapshotBuilder::kv73(QStringLiteral("DEV1"))
                         .disks({ 0, 1, 2 })
                         .group(1, RURIRER_RAIDTYPE_RAID1, { 0, 1 })
                         .groupSerial(1, QStringLiteral("SPAREGROUP"))
                         .build();
        RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
        const QString serial = EventLogWriter::raidSerial(m_table[0].raidPorts[1]);
        int number = 0;
        if (numbered) {
            QVERIFY(settings->setRAIDGroupIndex(QStringLiteral("DEV1"), serial, 0, &number));
            QCOMPARE(number, 1);
        }
        const auto result = EventLogWriter::build(context(), code, 0, 1, 2);
        settings->removeRAIDGroupIndex(QStringLiteral("DEV1"), serial);
        QVERIFY(result.store);
        QCOMPARE(int(result.record.RAIDSlotID), expected);
        if (code >= 121) // an over-provisioning outcome keeps the percentage asked for
            QCOMPARE(int(result.record.SlotID), 2);
    }

    void firstShowGeometry_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(422, 202, 1075, 654);
        QTest::newRow("1024x640") << QSize(1024, 640) << QRect(0, 22, 1024, 618);
    }

    void firstShowGeometry()
    {
        QFETCH(QSize, available);
        QFETCH(QRect, expected);
        QCOMPARE(RuriRerDialog::firstShowGeometry(available, 22), expected);
    }

    // A second launch brings a window back from the tray where the user left it, however often.
    void secondLaunchLeavesTheWindowWhereItWas()
    {
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        std::unique_ptr<RuriRerDialog> window = makeWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->move(130, 110);
        const QRect placed = window->geometry();
        for (int launch = 0; launch < 3; ++launch) {
            window->hide();
            window->slotSingleApp();
            QVERIFY(window->isVisible());
            QCOMPARE(window->geometry(), placed);
        }
        // Already shown: raised where it is.
        window->slotSingleApp();
        QCOMPARE(window->geometry(), placed);
    }

    void deviceLogFileName_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "ABC"
                               << "/dl/ABC.zip";
        QTest::newRow("path parts dropped") << "../x/y z"
                                            << "/dl/..xyz.zip";
        QTest::newRow("only dots") << ".."
                                   << "/dl/device-log.zip";
    }

    void deviceLogFileName()
    {
        QFETCH(QString, id);
        QFETCH(QString, file);
        QCOMPARE(DeviceLogDownload::proposedPath(QStringLiteral("/dl"), id), file);
        QVERIFY(DeviceLogDownload::isControllerEnclosure(0x203));
        QVERIFY(!DeviceLogDownload::isControllerEnclosure(0x13));
    }

    void trayIconTableAndQueue()
    {
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        {
            auto window = makeWindow();
            RecordingTrayNotifier *tray = RecordingTrayNotifier::last();
            QVERIFY(tray);
            QCOMPARE(tray->iconName, QStringLiteral(":/images/halvdesk_tray.ico"));
            QCOMPARE(tray->toolTip, QStringLiteral("Zelk Halvenor"));
            QVERIFY(tray->visible);
            // Each state's icon and tool tip.
            const struct
            {
                int state;
                int progress;
                const char *icon;
                const char *toolTip;
            } states[] = {
                { RuriRerTray::TrayFailed, 0, ":/images/halvdesk_tray_error.ico",
                  "Zelk Halvenor\n(RAID Failed)" },
                { RuriRerTray::TrayDegraded, 0, ":/images/halvdesk_tray_warn.ico",
                  "Zelk Halvenor\n(RAID Degraded)" },
                // A rebuild shows the warning icon; the tool tip tells it from a degraded group.
                { RuriRerTray::TrayRebuilding, 37, ":/images/halvdesk_tray_warn.ico",
                  "Zelk Halvenor\n(RAID Rebuilding...37%)" },
                // A group whose state is not known: neither sound nor failed.
                { RuriRerTray::TrayUnknown, 0, ":/images/halvdesk_tray_warn.ico",
                  "Zelk Halvenor\n(RAID State Unknown)" },
                { RuriRerTray::TrayNormal, 0, ":/images/halvdesk_tray.ico", "Zelk Halvenor" },
            };
            for (const auto &row : states) {
                window->traySetIcon(row.state, 2, QString(), row.progress, true);
                QCOMPARE(tray->iconName, QString::fromLatin1(row.icon));
                QCOMPARE(tray->toolTip, QString::fromLatin1(row.toolTip));
                QVERIFY(!QIcon(tray->iconName).isNull());
            }

            // Five balloons: the first at once, the rest queued 5 s apart.
            for (int i = 0; i < 5; ++i)
                window->trayShowBalloonTip(QStringLiteral("T"), QString::number(i), QString(), 1, 5000);
            QVERIFY(waitUntil([&] { return tray->balloons.size() == 1; }));
            QCOMPARE(window->queuedBalloons(), 4);

            QVERIFY(window->mountDiskUpdate({ QStringLiteral("sdb1") }));
            QVERIFY(!window->mountDiskUpdate({}));
        }
        delete g_ZELKRaidAPI;
        g_ZELKRaidAPI = nullptr;
        m_bridge.reset();
        m_answerer.reset();
    }

    void trayMenuListsTheVolumes_data()
    {
        QTest::addColumn<QStringList>("volumes");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("openSubmenu");
        const QString open = QStringLiteral("Open Zelk Halvenor");
        const QString exit = QStringLiteral("Exit Zelk Halvenor");
        QTest::newRow("none") << QStringList() << QStringList { open, exit } << QStringList();
        QTest::newRow("two")
            << QStringList { "Photos", "Backup" }
            << QStringList { open, exit, "Open Volume: Photos", "Open Volume: Backup", "-", "Unmount Volume" }
            << QStringList();
        QTest::newRow("three") << QStringList { "Photos", "Backup", "Projects" }
                               << QStringList { open, exit, "Open Disk", "-", "Unmount Volume" }
                               << QStringList { "Volume Photos", "Volume Backup", "Volume Projects" };
    }

    void trayMenuListsTheVolumes()
    {
        QFETCH(QStringList, volumes);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, openSubmenu);
        HostFixture host;
        host.addMountedVolumes(QStringLiteral("sdb"), volumes);
        QStringList hostNames;
        for (int i = 0; i < volumes.size(); ++i)
            hostNames << DiskNumbering::bsdName(DiskNumbering::numberOf(QStringLiteral("sdb")), i + 1);
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        auto window = makeWindow();
        const int balloons = window->queuedBalloons();
        window->slotdriveLetterChange(hostNames);
        QStringList texts;
        QMenu *unmount = nullptr;
        QMenu *openDisk = nullptr;
        for (QAction *action : window->trayMenu()->actions()) {
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (action->menu())
                (action->text() == QLatin1String("Open Disk") ? openDisk : unmount) = action->menu();
        }
        QCOMPARE(texts, entries);
        QStringList unmountTexts;
        if (unmount) {
            for (QAction *action : unmount->actions())
                unmountTexts << action->text();
        }
        QCOMPARE(unmountTexts, volumes);
        QStringList openTexts;
        if (openDisk) {
            for (QAction *action : openDisk->actions())
                openTexts << action->text();
        }
        QCOMPARE(openTexts, openSubmenu);
        // Each volume is announced once, when it first appears.
        QCOMPARE(window->queuedBalloons() - balloons, volumes.size());
        window->slotdriveLetterChange(hostNames);
        QCOMPARE(window->queuedBalloons() - balloons, volumes.size());
    }

    // The unmount's limit is kept on the application clock: an unmount that never answers closes
    // its box when the limit passes and is reported as failed.
    void hungUnmountClosesItsBox()
    {
        HostFixture host;
        host.addMountedVolumes(QStringLiteral("sdb"), { QStringLiteral("Photos") });
        const QString volume = DiskNumbering::bsdName(DiskNumbering::numberOf(QStringLiteral("sdb")), 1);
        FakeTools tools;
        const QString release = tools.argsFile() + QStringLiteral(".release");
        // The unmount tool hangs until the test lets it go.
        QVERIFY(tools.install({ QStringLiteral("udisksctl"), QStringLiteral("umount") },
                              "#!/bin/sh\nwhile [ ! -e '" + QFile::encodeName(release)
                                  + "' ]; do sleep 0.02; done\nexit 1\n"));
        FakeClock clock;
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        auto window = makeWindow();
        window->slotdriveLetterChange({ volume });
        QCOMPARE(window->knownVolumes(), QStringList { volume });

        constexpr int kStillOpen = 42;
        int boxResult = -1;
        m_answerer->enqueue([&](QDialog *dialog) {
            if (!qobject_cast<WaitingDialog *>(dialog))
                return int(QDialog::Rejected);
            // The unmount still runs when its limit has passed.
            clock.advance(RuriRerTray::kUnmountTimeoutMs + 1);
            QTimer::singleShot(5000, dialog, [dialog] { dialog->done(kStillOpen); });
            boxResult = dialog->exec();
            return boxResult;
        });
        window->itemClicked(volume);
        QCOMPARE(boxResult, int(QDialog::Rejected));
        QVERIFY2(m_answerer->presented()
                     .join(QLatin1Char('\n'))
                     .contains(QStringLiteral("Failed to Unmount Volume")),
                 qPrintable(m_answerer->presented().join(QLatin1Char('\n'))));
        QFile(release).open(QIODevice::WriteOnly);
        window.reset();
    }

    void volumesMountedAtStartAreListedQuietly()
    {
        // The RAID group of this enclosure is host disk 4 (sdd), which holds two mounted volumes.
        HostFixture host;
        host.addMountedVolumes(QStringLiteral("sdd"), { QStringLiteral("Photos"), QStringLiteral("Backup") });
        HostDiskVolumes lookup;
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        g_ZELKRaidAPI->setHostVolumeLookup(&lookup);
        addEnclosure(Snapshots::kv73Raid5AndFreeDisk());
        auto window = makeWindow();
        QCOMPARE(window->knownVolumes(),
                 QStringList({ QStringLiteral("disk4s1"), QStringLiteral("disk4s2") }));
        QStringList texts;
        for (QAction *action : window->trayMenu()->actions())
            texts << action->text();
        QVERIFY(texts.contains(QStringLiteral("Open Volume: Photos")));
        QVERIFY(texts.contains(QStringLiteral("Open Volume: Backup")));
        QCOMPARE(window->queuedBalloons(), 0);
        // The table the pages get carries the volumes.
        QCOMPARE(int(window->deviceInfo(0).mountedCount), 2);
        window.reset();
        g_ZELKRaidAPI->setHostVolumeLookup(nullptr);
    }

    void departuresAreLoggedAndTheTableFollows()
    {
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        addEnclosure(Snapshots::kv71Normal());
        addEnclosure(Snapshots::kv73Empty());
        {
            auto window = makeWindow();
            QCOMPARE(window->deviceCount(), 2);
            const unsigned before = window->eventStore().count();
            // One enclosure leaves: a rescan report.
            m_enclosures.removeLast();
            m_bridge->setEnclosures(m_enclosures);
            g_ZELKRaidAPI->initializeAllControllerInfo();
            window->slotUpdateControllerState(true, rescanReport(), 1);
            QCOMPARE(window->deviceCount(), 1);
            QCOMPARE(window->eventStore().count(), before + 1);
            // Nothing left: one more departure and the no-device page.
            window->slotUpdateControllerState(false, {}, 0);
            QCOMPARE(window->deviceCount(), 0);
            QCOMPARE(window->eventStore().count(), before + 2);
            QCOMPARE(window->getCurrentPageType(), int(RuriRerPage::NoDevicePageType));
            QVERIFY(window->smartTimers().isEmpty());
        }
        delete g_ZELKRaidAPI;
        g_ZELKRaidAPI = nullptr;
        m_enclosures.clear();
        m_bridge.reset();
        m_answerer.reset();
    }

    // An enclosure leaves while the progress window of another's operation stands in front: its departure is
    // not told over the operation, but once the window goes, under the name it was shown with; one back by
    // then tells nothing.
    void departureBehindAProgressWindowIsToldWhenItGoes_data()
    {
        QTest::addColumn<bool>("backMeanwhile");
        QTest::newRow("stays gone") << false;
        QTest::newRow("back before the window goes") << true;
    }
    void departureBehindAProgressWindowIsToldWhenItGoes()
    {
        QFETCH(bool, backMeanwhile);
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        m_answerer->enqueueResult(QDialog::Rejected); // the removal's failure box
        g_ZELKRaidAPI = new CZELKRaidAPI;
        const _CONTROLLER_INFO removing = SnapshotBuilder::kv73(QStringLiteral("REMOVING"))
                                              .disks({ 0, 1 })
                                              .group(0, RURIRER_RAIDTYPE_RAID1, { 0, 1 })
                                              .build();
        const _CONTROLLER_INFO goes = Snapshots::kv73Empty();
        const QString goesId = EventLogWriter::deviceId(goes);
        addEnclosure(removing);
        addEnclosure(goes);
        auto window = makeWindow();
        window->show();
        QCOMPARE(window->deviceCount(), 2);
        QVERIFY(window->eventStore().clear()); // an earlier row's events
        const QString shown = window->getDeviceName(goesId);
        _RAID_DELETEINFO removal {};
        window->slotShowProgressMessage(PROGRESSMSG_REMOVE_RAID, nullptr, 1, &removal, 0,
                                        EventLogWriter::deviceId(removing));
        QTRY_VERIFY(window->isProgressWindowVisible());
        const auto departures = [&] {
            QVector<_EVENTLOG_DATA> rows;
            window->eventStore().getLogEvent(0, 0, true, QString(), 0, rows);
            QStringList told;
            for (const _EVENTLOG_DATA &row : qAsConst(rows)) {
                if (row.MsgID == 2)
                    told << row.ControllerSN + QLatin1Char('/') + row.DeviceName;
            }
            return told;
        };

        m_enclosures.removeLast();
        m_bridge->setEnclosures(m_enclosures);
        g_ZELKRaidAPI->initializeAllControllerInfo();
        window->slotUpdateControllerState(true, rescanReport(), 1);
        QCOMPARE(window->deviceCount(), 1);
        QCOMPARE(departures(), QStringList());
        if (backMeanwhile) {
            addEnclosure(goes);
            g_ZELKRaidAPI->initializeAllControllerInfo();
            window->slotUpdateControllerState(true, rescanReport(), 1);
            QCOMPARE(window->deviceCount(), 2);
        }

        emit window->closeProgressMessage(false, 0);
        QTRY_VERIFY(!window->isProgressWindowVisible());
        QCOMPARE(departures(),
                 backMeanwhile ? QStringList() : QStringList { goesId + QLatin1Char('/') + shown });
        window.reset();
    }

    // An operation's outcome comes after its enclosure left the table (its link went as the user applied a
    // setting): it is logged all the same, named as the enclosure was listed. One of an enclosure still
    // listed is logged at its place now; one of an enclosure never listed is not logged.
    void outcomeOfAnEnclosureGoneIsLoggedAsItWasListed()
    {
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        const _CONTROLLER_INFO stays = Snapshots::kv71Normal();
        const _CONTROLLER_INFO goes = Snapshots::kv73Empty();
        const QString staysId = EventLogWriter::deviceId(stays);
        const QString goesId = EventLogWriter::deviceId(goes);
        addEnclosure(stays);
        addEnclosure(goes);
        auto window = makeWindow();
        QCOMPARE(window->deviceCount(), 2);
        const QString shown = window->getDeviceName(goesId);
        m_enclosures.removeLast();
        m_bridge->setEnclosures(m_enclosures);
        g_ZELKRaidAPI->initializeAllControllerInfo();
        window->slotUpdateControllerState(true, rescanReport(), 1);
        QCOMPARE(window->deviceCount(), 1);

        const unsigned before = window->eventStore().count();
        window->writeLogFor(goesId, 63, 0, 0);
        window->writeLogFor(QStringLiteral("never listed"), 63, 0, 0);
        window->writeLogFor(staysId, 61, 0, 0);
        QCOMPARE(window->eventStore().count(), before + 2);
        QVector<_EVENTLOG_DATA> rows;
        window->eventStore().getLogEvent(0, 0, true, QString(), 0, rows);
        QCOMPARE(rows.at(1).MsgID, 63);
        QCOMPARE(rows.at(1).ControllerSN, goesId);
        QCOMPARE(rows.at(1).DeviceName, shown);
        QCOMPARE(int(rows.at(1).ControllerID), 1);
        QCOMPARE(rows.at(0).MsgID, 61);
        QCOMPARE(rows.at(0).ControllerSN, staysId);
        QCOMPARE(int(rows.at(0).ControllerID), 0);
        // Boxes that come after it left name it so too.
        QCOMPARE(window->getDeviceName(goesId), shown);
        QCOMPARE(window->deviceNameCopy(goesId), shown);
        window.reset();
    }

    // An enclosure leaves with its mirror Normal (or degraded, or rebuilt) and comes back with it failed: its
    // snapshots start anew, so no event compares them; the window tells the failure, in the log and in
    // its box. One that comes back as it left, or failed as it left, tells nothing.
    void groupThatCameBackFailedIsToldFailed_data()
    {
        QTest::addColumn<int>("left"); ///< the group's status when it left
        QTest::addColumn<int>("back"); ///< its status when it came back
        QTest::addColumn<QList<int>>("told");
        QTest::newRow("from Normal") << int(RURIRER_RAIDSTATUS_NORMAL) << int(RURIRER_RAIDSTATUS_FAILED)
                                     << QList<int> { 13 };
        QTest::newRow("from degraded")
            << int(RURIRER_RAIDSTATUS_DEGRADED) << int(RURIRER_RAIDSTATUS_FAILED) << QList<int> { 13 };
        QTest::newRow("while rebuilt") << int(RURIRER_RAIDSTATUS_REBUILDING)
                                       << int(RURIRER_RAIDSTATUS_FAILED_OTHER) << QList<int> { 14 };
        QTest::newRow("failed as it left")
            << int(RURIRER_RAIDSTATUS_FAILED) << int(RURIRER_RAIDSTATUS_FAILED) << QList<int> {};
        QTest::newRow("back as it left")
            << int(RURIRER_RAIDSTATUS_NORMAL) << int(RURIRER_RAIDSTATUS_NORMAL) << QList<int> {};
    }

    void groupThatCameBackFailedIsToldFailed()
    {
        QFETCH(int, left);
        QFETCH(int, back);
        QFETCH(QList<int>, told);
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        const QString id = QStringLiteral("AWAY1");
        auto snapshot = [&id](int status) {
            return SnapshotBuilder::kv71(id)
                .disks({ 0, 1 })
                .group(0, RURIRER_RAIDTYPE_RAID1, { 0, 1 }, RURIRER_RAIDSTATUS(status))
                .build();
        };
        addEnclosure(snapshot(left));
        auto window = makeWindow();
        window->show();
        // The window's first turn, in which a rebuild it shows is logged started.
        QCoreApplication::processEvents();
        QStringList said;
        std::function<int(QDialog *)> keep = [&](QDialog *dialog) {
            m_answerer->enqueue(keep);
            if (qobject_cast<MessageBoxBase *>(dialog)) {
                QStringList texts;
                for (QLabel *label : dialog->findChildren<QLabel *>())
                    texts << label->text();
                said << texts.join(QLatin1Char(' '));
            }
            return int(QDialog::Rejected);
        };
        m_answerer->enqueue(keep);
        auto loggedCodes = [&window](int from) {
            QVector<_EVENTLOG_DATA> rows;
            window->eventStore().getLogEvent(0, 0, true, QString(), 0, rows);
            QList<int> codes;
            for (auto it = rows.crbegin(); it != rows.crend(); ++it)
                codes << int(it->MsgID);
            return codes.mid(from);
        };
        QCOMPARE(window->deviceCount(), 1);
        const int before = loggedCodes(0).size();
        m_enclosures.clear();
        m_bridge->setEnclosures(m_enclosures);
        g_ZELKRaidAPI->initializeAllControllerInfo();
        window->slotUpdateControllerState(true, rescanReport(), 1);
        QCOMPARE(window->deviceCount(), 0);
        addEnclosure(snapshot(back));
        g_ZELKRaidAPI->initializeAllControllerInfo();
        window->slotUpdateControllerState(true, rescanReport(), 1);
        QCOMPARE(window->deviceCount(), 1);
        QCOMPARE(loggedCodes(before), QList<int>({ 2, 1, 3 }) + told);
        if (told.isEmpty()) {
            QTest::qWait(100);
            QVERIFY2(said.filter(QStringLiteral("RAID group failed.")).isEmpty(),
                     qPrintable(said.join('\n')));
        } else {
            QTRY_COMPARE(said.filter(QStringLiteral("RAID group failed.")).size(), 1);
        }
    }

    // A group whose state the program does not know is written in the log once, with the value the
    // enclosure reports; again only once it was known in between, or reports another value.
    void groupOfUnknownStateIsLoggedOnce()
    {
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        const QString id = QStringLiteral("ODD1");
        auto snapshot = [&id](int status, const QString &value) {
            _CONTROLLER_INFO info
                = SnapshotBuilder::kv71(id)
                      .disks({ 0, 1 })
                      .group(0, RURIRER_RAIDTYPE_RAID1, { 0, 1 }, RURIRER_RAIDSTATUS(status))
                      .build();
            RuriRer::setUnknownStatusValue(info.raidPorts[0], value);
            return info;
        };
        FakeEnclosurePtr enclosure = addEnclosure(snapshot(RURIRER_RAIDSTATUS_UNKNOWN, QStringLiteral("77")));
        auto window = makeWindow();
        auto unknownLogged = [&window] {
            QVector<_EVENTLOG_DATA> rows;
            window->eventStore().getLogEvent(0, 0, true, QString(), 0, rows);
            QStringList values;
            for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
                if (it->MsgID == 120)
                    values << it->DiskName;
            }
            return values;
        };
        auto pass = [&](const _CONTROLLER_INFO &info) {
            enclosure->setSnapshot(info);
            g_ZELKRaidAPI->initializeAllControllerInfo();
            window->slotUpdateControllerState(true, rescanReport(), 1);
        };
        QCOMPARE(unknownLogged(), QStringList { QStringLiteral("77") });
        pass(snapshot(RURIRER_RAIDSTATUS_UNKNOWN, QStringLiteral("77")));
        QCOMPARE(unknownLogged(), QStringList { QStringLiteral("77") });
        pass(snapshot(RURIRER_RAIDSTATUS_UNKNOWN, QStringLiteral("busy?")));
        pass(snapshot(RURIRER_RAIDSTATUS_NORMAL, QString()));
        pass(snapshot(RURIRER_RAIDSTATUS_UNKNOWN, QStringLiteral("77")));
        QCOMPARE(unknownLogged(),
                 (QStringList { QStringLiteral("77"), QStringLiteral("busy?"), QStringLiteral("77") }));
        // Its message names the group and the value.
        QVector<_EVENTLOG_DATA> rows;
        window->eventStore().getLogEvent(0, 0, true, QString(), 0, rows);
        QString message, copy;
        g_ZELKRaidAPI->translateEventMessage(&rows.first(), message, copy);
        QVERIFY2(message.contains(QStringLiteral("State: 77")), qPrintable(message));
    }

    void lateProgressOfAnEndedTaskLogsNoStart_data()
    {
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("running");
        QTest::addColumn<int>("start");
        QTest::newRow("rebuild") << 22 << int(RURIRER_RAIDSTATUS_REBUILDING) << 11;
        QTest::newRow("migration") << 82 << int(RURIRER_RAIDSTATUS_MIGRATING) << 83;
        QTest::newRow("expansion") << 86 << int(RURIRER_RAIDSTATUS_EXPANDING) << 87;
        QTest::newRow("scrubbing") << 92 << int(RURIRER_RAIDSTATUS_SCRUBBING) << 93;
    }

    // A task's first progress logs its start once. A progress report queued behind the pass that saw the task
    // end finds the group no longer running it: it logs no second start. (A synchronisation's start is not
    // logged at all.)
    void lateProgressOfAnEndedTaskLogsNoStart()
    {
        QFETCH(int, progress);
        QFETCH(int, running);
        QFETCH(int, start);
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        const QString id = QStringLiteral("TASK1");
        auto snapshot = [&id](int status) {
            return SnapshotBuilder::kv71(id)
                .disks({ 0, 1 })
                .group(0, RURIRER_RAIDTYPE_RAID1, { 0, 1 }, RURIRER_RAIDSTATUS(status))
                .build();
        };
        FakeEnclosurePtr enclosure = addEnclosure(snapshot(RURIRER_RAIDSTATUS_NORMAL));
        auto window = makeWindow();
        const int before = loggedAmong(*window, { start });
        auto show = [&](int status) {
            enclosure->setSnapshot(snapshot(status));
            g_ZELKRaidAPI->initializeAllControllerInfo();
        };
        show(running);
        window->slotUpdateRaidProgress(id, 0, progress);
        window->slotUpdateRaidProgress(id, 0, progress);
        QCOMPARE(loggedAmong(*window, { start }) - before, 1);
        show(RURIRER_RAIDSTATUS_NORMAL);
        window->slotUpdateControllerState(true, rescanReport(), 1);
        window->slotUpdateRaidProgress(id, 0, progress);
        QCOMPARE(loggedAmong(*window, { start }) - before, 1);
    }

    // A box a worker asks for (its call queued to the window) may come in an event loop that the handling of
    // a report turns, here the pages' read of the disks' formats: it waits for the report's end, so that
    // every event the report carries is written first.
    void boxAskedDuringAReportWaitsForItsEnd_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::newRow("a message") << QStringLiteral("message");
        QTest::newRow("the service's access") << QStringLiteral("access");
        QTest::newRow("a notice") << QStringLiteral("notice");
    }

    void boxAskedDuringAReportWaitsForItsEnd()
    {
        QFETCH(QString, asked);
        FakeEnclosurePtr enclosure = addMirrorEnclosure(RURIRER_RAIDSTATUS_NORMAL);
        auto window = makeWindow();
        // The log is the next test's too: it finds none of these rows.
        const auto clearLog = qScopeGuard([&window] { window->eventStore().clear(); });
        const int before = loggedAmong(*window, { 18, 28 });
        int loggedAtBox = -1;
        m_answerer->enqueue([&](QDialog *) {
            loggedAtBox = loggedAmong(*window, { 18, 28 }) - before;
            return int(QDialog::Rejected);
        });
        // A desktop without balloons: the notice is a box.
        RecordingTrayNotifier::last()->messages = false;
        // Asked right after the report's first event is written, as a call let in then would ask it.
        bool askedOnce = false;
        QObject context;
        connect(window.get(), &RuriRerDialog::showBalloonTipSignal, &context, [&] {
            if (std::exchange(askedOnce, true))
                return;
            if (asked == QLatin1String("message"))
                emit window->showMessageUI(QStringLiteral("Failed to Unmount Volumes"),
                                           QStringLiteral("In use."), 1024, 3, QString(), 0, QString(),
                                           nullptr);
            else if (asked == QLatin1String("access"))
                emit window->showAllowServiceDiskAccessMessage();
            else
                emit window->showNoticeSignal(QStringLiteral("Volumes Unmounted"),
                                              QStringLiteral("Unmounted."), 1);
        });
        report(*window, *enclosure, mirrorSnapshot(RURIRER_RAIDSTATUS_DEGRADED), { 28, 18 });
        QVERIFY(askedOnce);
        QTRY_VERIFY_WITH_TIMEOUT(loggedAtBox >= 0, 20000);
        QCOMPARE(loggedAtBox, 2);
    }

    // A group told degraded is not told so again while it is rebuilt: a report of its degradation that comes
    // late (the rescan the pull set off told it first) logs nothing new. Once whole, a new degradation is
    // told.
    void degradationIsToldOnceWhileTheGroupIsRebuilt()
    {
        const auto snapshot = mirrorSnapshot;
        FakeEnclosurePtr enclosure = addMirrorEnclosure(RURIRER_RAIDSTATUS_NORMAL);
        auto window = makeWindow();
        auto degradedRows = [&window] { return loggedAmong(*window, { 18 }); };
        report(*window, *enclosure, snapshot(RURIRER_RAIDSTATUS_DEGRADED), 18);
        QCOMPARE(degradedRows(), 1);
        report(*window, *enclosure, snapshot(RURIRER_RAIDSTATUS_REBUILDING), 0);
        report(*window, *enclosure, snapshot(RURIRER_RAIDSTATUS_REBUILDING), 18);
        QCOMPARE(degradedRows(), 1);
        report(*window, *enclosure, snapshot(RURIRER_RAIDSTATUS_NORMAL), 0);
        report(*window, *enclosure, snapshot(RURIRER_RAIDSTATUS_DEGRADED), 18);
        QCOMPARE(degradedRows(), 2);
    }

    // A group degraded and rebuilding is told once, whichever pass tells it: the group rebuilding without
    // its new disk (21) and the disk taken in (20) told by two passes are one change, one row.
    void rebuildingIsToldOnceWhicheverPassTellsIt_data()
    {
        QTest::addColumn<QList<uint>>("codes");
        QTest::newRow("the group, then its new disk") << QList<uint> { 21, 20 };
        QTest::newRow("the new disk, then the group") << QList<uint> { 20, 21 };
        QTest::newRow("the new disk told twice") << QList<uint> { 20, 20 };
    }

    void rebuildingIsToldOnceWhicheverPassTellsIt()
    {
        QFETCH(QList<uint>, codes);
        FakeEnclosurePtr enclosure = addMirrorEnclosure(RURIRER_RAIDSTATUS_DEGRADED);
        auto window = makeWindow();
        const int before = loggedAmong(*window, { 20, 21, 28 });
        for (uint code : qAsConst(codes))
            report(*window, *enclosure, mirrorSnapshot(RURIRER_RAIDSTATUS_REBUILDING), code);
        QCOMPARE(loggedAmong(*window, { 20, 21, 28 }) - before, 1);
    }

    void rebuildEndComesWithItsStart_data()
    {
        QTest::addColumn<int>("toldAt");
        QTest::addColumn<int>("endedAt");
        QTest::newRow("shown running")
            << int(RURIRER_RAIDSTATUS_REBUILDING) << int(RURIRER_RAIDSTATUS_NORMAL);
        QTest::newRow("ended before the table was read")
            << int(RURIRER_RAIDSTATUS_NORMAL) << int(RURIRER_RAIDSTATUS_NORMAL);
        QTest::newRow("ended degraded before the table was read")
            << int(RURIRER_RAIDSTATUS_DEGRADED) << int(RURIRER_RAIDSTATUS_DEGRADED);
    }

    // The disk taken in to rebuild (20) and the rebuild's end (9) are told by two passes. A short rebuild may
    // have ended by the time the window reads the table for the first: it was never shown running, yet it is
    // logged started, once, before its end.
    void rebuildEndComesWithItsStart()
    {
        QFETCH(int, toldAt);
        QFETCH(int, endedAt);
        FakeEnclosurePtr enclosure = addMirrorEnclosure(RURIRER_RAIDSTATUS_DEGRADED);
        auto window = makeWindow();
        auto rebuildRows = [&window] { return loggedInOrder(*window, { 9, 11, 14, 16, 19 }); };
        const int before = rebuildRows().size();
        report(*window, *enclosure, mirrorSnapshot(RURIRER_RAIDSTATUS(toldAt)), 20);
        report(*window, *enclosure, mirrorSnapshot(RURIRER_RAIDSTATUS(endedAt)), 9);
        report(*window, *enclosure, mirrorSnapshot(RURIRER_RAIDSTATUS(endedAt)), 0);
        QCOMPARE(rebuildRows().mid(before), (QList<int> { 11, 9 }));
    }

    // The enclosure chains a second rebuild onto the first in the step that ends it: the group rebuilds at
    // both reads. The first's end is told, then the disk taken in (where the pass saw one), then the
    // second's start as it is shown, not only once it ends.
    void rebuildChainedOntoAnotherIsToldOnItsOwn_data()
    {
        QTest::addColumn<QList<uint>>("chained"); ///< the chaining pass's events, in the poller's order
        QTest::addColumn<QList<int>>("logged");
        QTest::newRow("its end beside the disk taken in")
            << QList<uint> { 20, 9 } << QList<int> { 9, 20, 11 };
        QTest::newRow("its end alone") << QList<uint> { 9 } << QList<int> { 9, 11 };
    }

    void rebuildChainedOntoAnotherIsToldOnItsOwn()
    {
        QFETCH(QList<uint>, chained);
        QFETCH(QList<int>, logged);
        FakeEnclosurePtr enclosure = addMirrorEnclosure(RURIRER_RAIDSTATUS_DEGRADED);
        auto window = makeWindow();
        auto rows = [&window] { return loggedInOrder(*window, { 9, 11, 20 }); };
        const int before = rows().size();
        report(*window, *enclosure, mirrorSnapshot(RURIRER_RAIDSTATUS_REBUILDING), 20);
        QCOMPARE(rows().mid(before), (QList<int> { 20, 11 }));
        report(*window, *enclosure, mirrorSnapshot(RURIRER_RAIDSTATUS_REBUILDING), chained);
        QCOMPARE(rows().mid(before + 2), logged);
        report(*window, *enclosure, mirrorSnapshot(RURIRER_RAIDSTATUS_NORMAL), 9);
        QCOMPARE(rows().mid(before + 2), logged + QList<int> { 9 });
    }

    void badBlockScanStartIsLoggedOnce()
    {
        // The poller reports the scan's start as an event and as progress: one record.
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        const _CONTROLLER_INFO info = Snapshots::kv71Normal();
        addEnclosure(info);
        {
            auto window = makeWindow();
            QCOMPARE(window->deviceCount(), 1);
            const QString id = EventLogWriter::deviceId(info);
            const unsigned before = window->eventStore().count();
            RuriRerEventInfoList reports(1);
            reports[0] = _RURIRER_EVENTINFO {};
            reports[0].info = info;
            reports[0].eventCount = 1;
            reports[0].events[0].code = 46;
            reports[0].events[0].port = 1;
            qstrncpy(reports[0].events[0].deviceId, id.toUtf8().constData(),
                     sizeof reports[0].events[0].deviceId);
            window->slotUpdateControllerState(true, reports, 1);
            window->slotUpdateDiskMediaPatrolProgress(id, 1);
            window->slotUpdateDiskMediaPatrolProgress(id, 1);
            QCOMPARE(window->eventStore().count(), before + 1);
        }
    }

    void aPassIsToldWholeBeforeABoxWaits()
    {
        // A member of a RAID 5 fails: the poller's report lists the enclosure's events as its slots come
        // (the spare taken in, the disk gone, the group degraded). Every one is written, in the order a
        // user reads the change, and the pages are told the new state before any box waits for the user.
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        const QString id = QStringLiteral("FAIL5");
        FakeEnclosurePtr enclosure = addEnclosure(SnapshotBuilder::kv73(id)
                                                      .disks({ 0, 1, 2, 3 })
                                                      .group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 })
                                                      .spare(3)
                                                      .build());
        auto window = makeWindow();
        window->show();
        QCOMPARE(window->deviceCount(), 1);
        const _CONTROLLER_INFO degraded
            = SnapshotBuilder::kv73(id)
                  .disks({ 0, 1, 2, 3 })
                  .group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 }, RURIRER_RAIDSTATUS_DEGRADED)
                  .missingMember(0, 0)
                  .spare(3)
                  .build();
        enclosure->setSnapshot(degraded);
        g_ZELKRaidAPI->initializeAllControllerInfo();

        auto loggedCodes = [&window] {
            QVector<_EVENTLOG_DATA> rows;
            window->eventStore().getLogEvent(0, 0, true, QString(), 0, rows);
            QList<int> codes;
            for (auto it = rows.crbegin(); it != rows.crend(); ++it)
                codes << int(it->MsgID);
            return codes;
        };
        const int before = loggedCodes().size();
        QSignalSpy infoChanged(window.get(), &RuriRerDialog::InfoChanged);
        QList<QList<int>> codesAtBox;
        QList<int> pagesToldAtBox;
        QStringList boxes;
        std::function<int(QDialog *)> answer = [&](QDialog *dialog) {
            // The first run's own dialogs (settings, quick start) are not the pass's.
            m_answerer->enqueue(answer);
            if (!qobject_cast<MessageBoxBase *>(dialog))
                return int(QDialog::Rejected);
            boxes << dialog->windowTitle();
            codesAtBox << loggedCodes().mid(before);
            pagesToldAtBox << infoChanged.count();
            return int(QDialog::Accepted);
        };
        m_answerer->enqueue(answer);

        RuriRerEventInfoList reports(1);
        reports[0] = _RURIRER_EVENTINFO {};
        reports[0].info = degraded;
        const int slotOrder[][3] = { { 20, 0, 3 }, { 28, 0, 0 }, { 18, 0, 0 } }; // code, RAID slot, port
        for (const auto &event : slotOrder) {
            _EVENT_TYPE &e = reports[0].events[reports[0].eventCount++];
            e.code = event[0];
            e.raidIndex = uchar(event[1]);
            e.port = uchar(event[2]);
            qstrncpy(e.deviceId, id.toUtf8().constData(), sizeof e.deviceId);
        }
        window->slotUpdateControllerState(true, reports, 1);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        QTRY_COMPARE(boxes.size(), 1);

        const QList<int> told = { 28, 18, 20 };
        QCOMPARE(loggedCodes().mid(before), told);
        QCOMPARE(codesAtBox.value(0), told);
        QVERIFY(pagesToldAtBox.value(0) > 0);
        // The degraded group's explanation, named by the group; the rebuild's notice, whose turn comes after
        // it, says nothing: the group is degraded, not rebuilt, and said so already.
        QCOMPARE(boxes, (QStringList { window->getDeviceName(id) + QStringLiteral(" RAID Group 1") }));
    }

    // A member pulled while a window stands in front of the main window (Expand/Migrate, a box, the progress
    // window of a removal): the box waits for that window to go, however it goes, and then says what holds at
    // that moment, not what held at the pull. One that never goes (the program ends first) shows nothing.
    void boxWaitingForAWindowInFrontSaysWhatHoldsWhenItGoes_data()
    {
        QTest::addColumn<QString>("going");
        QTest::addColumn<bool>("rebuiltMeanwhile");
        for (const char *going : { "finished", "hidden", "closed", "destroyed", "progress window",
                                   "a dialog over the progress window" }) {
            QTest::addRow("%s, still degraded: the degraded box", going)
                << QString::fromLatin1(going) << false;
            QTest::addRow("%s, rebuilt meanwhile: no box", going) << QString::fromLatin1(going) << true;
        }
        QTest::addRow("the window ends before it goes: no box") << QStringLiteral("window ends") << false;
    }

    void boxWaitingForAWindowInFrontSaysWhatHoldsWhenItGoes()
    {
        QFETCH(QString, going);
        QFETCH(bool, rebuiltMeanwhile);
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        const QString id = QStringLiteral("HELD5");
        auto snapshot = [&id](RURIRER_RAIDSTATUS status) {
            SnapshotBuilder builder = SnapshotBuilder::kv73(id).disks({ 0, 1, 2, 3, 4 });
            builder.group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 }, status);
            builder.group(1, RURIRER_RAIDTYPE_RAID1, { 3, 4 });
            if (status == RURIRER_RAIDSTATUS_DEGRADED)
                builder.missingMember(0, 2);
            return builder.build();
        };
        FakeEnclosurePtr enclosure = addEnclosure(snapshot(RURIRER_RAIDSTATUS_NORMAL));
        auto window = makeWindow();
        window->show();
        QStringList boxes;
        m_answerer->enqueue(keepGroupBoxes(m_answerer.get(), &boxes));
        auto report
            = [&](const _CONTROLLER_INFO &info, uint code) { this->report(*window, *enclosure, info, code); };

        // What stands in front: a dialog of the user's, or the progress window of the second group's removal
        // (kept hidden for the next operation once it closes), with or without a dialog over it.
        const bool progress = going.contains(QLatin1String("progress window"));
        auto userDialog = std::make_unique<QDialog>();
        userDialog->setWindowModality(Qt::ApplicationModal);
        ProgressMessage *progressWindow = nullptr;
        if (progress) {
            _RAID_DELETEINFO removal {};
            removal.raidIndexes[0] = 1;
            window->slotShowProgressMessage(PROGRESSMSG_REMOVE_RAID, nullptr, 1, &removal, 2, id);
            progressWindow = window->progressWindow()->progressMessage();
            QTRY_COMPARE(QApplication::activeModalWidget(), progressWindow);
        }
        if (!progress || going.startsWith(QLatin1String("a dialog"))) {
            userDialog->show();
            QTRY_COMPARE(QApplication::activeModalWidget(), userDialog.get());
        }
        report(snapshot(RURIRER_RAIDSTATUS_DEGRADED), 18);
        QTest::qWait(100);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        if (rebuiltMeanwhile)
            report(snapshot(RURIRER_RAIDSTATUS_NORMAL), 0);

        if (going == QLatin1String("finished"))
            userDialog->reject();
        else if (going == QLatin1String("hidden"))
            userDialog->hide();
        else if (going == QLatin1String("closed"))
            userDialog->close();
        else if (going == QLatin1String("destroyed"))
            userDialog.reset();
        else if (going == QLatin1String("window ends"))
            window.reset();
        if (progress) {
            if (userDialog->isVisible()) {
                // The user's dialog goes first: the box waits on for the progress window behind it.
                userDialog->reject();
                QTest::qWait(100);
                QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
            }
            // The removal's outcome closes the progress window; its own box is answered first.
            emit window->closeProgressMessage(false, 0);
            QTRY_VERIFY(!progressWindow->isVisible());
        }
        if (going == QLatin1String("window ends")) {
            userDialog->reject();
            QTest::qWait(100);
            QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
            return;
        }
        if (rebuiltMeanwhile) {
            QTest::qWait(100);
            QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), 1, 30000);
            // Named as the pages name the group, on the enclosure as its display name tells it.
            const QString named = window->getDeviceName(id) + QStringLiteral(" RAID Group 1: ");
            QVERIFY2(boxes.first().startsWith(named)
                         && boxes.first().contains(QLatin1String("RAID group degraded.")),
                     qPrintable(boxes.first()));
        }
    }

    // A group degraded while the window was hidden: its box is kept for the window's return. Shown again
    // while a dialog stands in front, the window keeps it behind that dialog, and it comes once the dialog
    // goes, named; none for a group rebuilt meanwhile.
    void boxKeptWhileHiddenWaitsForTheWindowInFront_data()
    {
        QTest::addColumn<bool>("rebuiltMeanwhile");
        QTest::newRow("still degraded: the degraded box") << false;
        QTest::newRow("rebuilt before the dialog closed: no box") << true;
    }

    void boxKeptWhileHiddenWaitsForTheWindowInFront()
    {
        QFETCH(bool, rebuiltMeanwhile);
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        const QString id = QStringLiteral("AWAY1");
        auto snapshot = [&id](RURIRER_RAIDSTATUS status) {
            SnapshotBuilder builder = SnapshotBuilder::kv73(id).disks({ 0, 1 });
            builder.group(0, RURIRER_RAIDTYPE_RAID1, { 0, 1 }, status);
            if (status == RURIRER_RAIDSTATUS_DEGRADED)
                builder.missingMember(0, 1);
            return builder.build();
        };
        FakeEnclosurePtr enclosure = addEnclosure(snapshot(RURIRER_RAIDSTATUS_NORMAL));
        auto window = makeWindow();
        window->hide();
        QStringList boxes;
        m_answerer->enqueue(keepGroupBoxes(m_answerer.get(), &boxes));
        auto report
            = [&](const _CONTROLLER_INFO &info, uint code) { this->report(*window, *enclosure, info, code); };
        report(snapshot(RURIRER_RAIDSTATUS_DEGRADED), 18);
        QCOMPARE(window->pendingDegradedRaids().size(), 1);
        QDialog userDialog;
        userDialog.setWindowModality(Qt::ApplicationModal);
        userDialog.show();
        QTRY_COMPARE(QApplication::activeModalWidget(), &userDialog);
        // The user brings it back (the attention left it minimised; restored, it is shown again).
        window->hide();
        window->showNormal();
        QTest::qWait(100);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        if (rebuiltMeanwhile)
            report(snapshot(RURIRER_RAIDSTATUS_NORMAL), 0);
        userDialog.reject();
        if (rebuiltMeanwhile) {
            QTest::qWait(100);
            QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), 1, 30000);
        QVERIFY2(boxes.first().startsWith(window->getDeviceName(id) + QStringLiteral(" RAID Group 1: "))
                     && boxes.first().contains(QLatin1String("RAID group degraded.")),
                 qPrintable(boxes.first()));
    }

    // Two enclosures of one model, each with its first group degraded, and the second's rebuild begun: each
    // box names the group as the pages do and its enclosure as the selector does. Raised behind a dialog,
    // they come once it closes, in the order they were raised.
    void boxesNameTheGroupAndItsEnclosure()
    {
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        auto degraded = [](const QString &id, int slot) {
            return SnapshotBuilder::kv73(id)
                .disks({ 0, 1, 2 })
                .group(slot, RURIRER_RAIDTYPE_RAID1, { 0, 1 }, RURIRER_RAIDSTATUS_DEGRADED)
                .missingMember(slot, 1)
                .build();
        };
        QList<FakeEnclosurePtr> enclosures { addEnclosure(degraded(QStringLiteral("TWIN1"), 0)),
                                             addEnclosure(degraded(QStringLiteral("TWIN2"), 1)) };
        for (const FakeEnclosurePtr &enclosure : enclosures)
            enclosure->options.setCustomName(QStringLiteral("KV-73"));
        g_ZELKRaidAPI->initializeAllControllerInfo();
        auto window = makeWindow();
        window->show();
        QCOMPARE(window->deviceCount(), 2);
        QStringList boxes;
        std::function<int(QDialog *)> answer = [&](QDialog *dialog) {
            m_answerer->enqueue(answer);
            if (qobject_cast<MessageBoxBase *>(dialog)
                && dialog->windowTitle().contains(QLatin1String("RAID")))
                boxes << dialog->windowTitle();
            return int(QDialog::Rejected);
        };
        m_answerer->enqueue(answer);
        RuriRerEventInfoList reports(2);
        for (int i = 0; i < 2; ++i) {
            reports[i] = _RURIRER_EVENTINFO {};
            reports[i].info = enclosures.at(i)->snapshot();
            _EVENT_TYPE &e = reports[i].events[reports[i].eventCount++];
            e.code = 18;
            e.raidIndex = uchar(i);
            qstrncpy(e.deviceId, enclosures.at(i)->snapshot().deviceId, sizeof e.deviceId);
        }
        QDialog userDialog;
        userDialog.setWindowModality(Qt::ApplicationModal);
        userDialog.show();
        QTRY_COMPARE(QApplication::activeModalWidget(), &userDialog);
        window->slotUpdateControllerState(true, reports, 2);
        QTest::qWait(100);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        userDialog.reject();
        QTRY_COMPARE(boxes.size(), 2);
        const QStringList expected { QStringLiteral("KV-73 #1 RAID Group 1"),
                                     QStringLiteral("KV-73 #2 RAID Group 1") };
        QCOMPARE(window->getDeviceName(QStringLiteral("TWIN1")) + QStringLiteral(" RAID Group 1"),
                 expected.first());
        QCOMPARE(boxes, expected);

        // The rebuild's box of the second names it too (it is told while the rebuild runs).
        const _CONTROLLER_INFO rebuilding
            = SnapshotBuilder::kv73(QStringLiteral("TWIN2"))
                  .disks({ 0, 1, 2 })
                  .group(1, RURIRER_RAIDTYPE_RAID1, { 0, 1 }, RURIRER_RAIDSTATUS_REBUILDING)
                  .build();
        enclosures.at(1)->setSnapshot(rebuilding);
        g_ZELKRaidAPI->initializeAllControllerInfo();
        RuriRerEventInfoList rebuild(1);
        rebuild[0] = _RURIRER_EVENTINFO {};
        rebuild[0].info = rebuilding;
        _EVENT_TYPE &e = rebuild[0].events[rebuild[0].eventCount++];
        e.code = 20;
        e.raidIndex = 1;
        e.port = 1;
        qstrncpy(e.deviceId, "TWIN2", sizeof e.deviceId);
        window->slotUpdateControllerState(true, rebuild, 1);
        QTRY_COMPARE(boxes.size(), 3);
        QCOMPARE(boxes.last(), QStringLiteral("RAID Rebuilding: KV-73 #2 RAID Group 1"));
    }

    // A group's box names the enclosure and its failed disk as they report themselves, whatever characters
    // they hold: escaped once, never shown as markup nor as escapes.
    void groupBoxesReadNamesAsTheyAre()
    {
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        const QString name = QStringLiteral("Q\"uo <b>R&amp;D</b>");
        const QString model = QStringLiteral("WDC <Red> & Co");
        FakeEnclosurePtr enclosure
            = addEnclosure(SnapshotBuilder::kv73(QStringLiteral("MARK1"))
                               .disks({ 0, 1, 2 })
                               .diskModel(1, model)
                               .diskErrors(1, 0x0004)
                               .group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 }, RURIRER_RAIDSTATUS_DEGRADED)
                               .build());
        enclosure->options.setCustomName(name);
        g_ZELKRaidAPI->initializeAllControllerInfo();
        auto window = makeWindow();
        window->show();
        QStringList shown;
        std::function<int(QDialog *)> answer = [&](QDialog *dialog) {
            m_answerer->enqueue(answer);
            if (auto *box = qobject_cast<MessageBoxBase *>(dialog); box && box->titleLabel && box->linkLabel)
                shown << box->windowTitle() << shownText(box->titleLabel) << shownText(box->linkLabel);
            return int(QDialog::Rejected);
        };
        m_answerer->enqueue(answer);
        RuriRerEventInfoList reports(1);
        reports[0] = _RURIRER_EVENTINFO {};
        reports[0].info = enclosure->snapshot();
        _EVENT_TYPE &e = reports[0].events[reports[0].eventCount++];
        e.code = 18;
        e.raidIndex = 0;
        qstrncpy(e.deviceId, "MARK1", sizeof e.deviceId);
        window->slotUpdateControllerState(true, reports, 1);
        QTRY_COMPARE(shown.size(), 3);
        const QString title = name + QStringLiteral(" #1 RAID Group 1");
        QCOMPARE(shown.at(0), title);
        QCOMPARE(shown.at(1), title);
        QVERIFY2(shown.at(2).contains(QStringLiteral("Disk 2 (%1) has failed").arg(model)),
                 qPrintable(shown.at(2)));
    }

    void refreshEndsWhileDeviceEventsKeepComing_data()
    {
        QTest::addColumn<bool>("events");
        QTest::newRow("quiet") << false;
        QTest::newRow("each rescan wakes a device event") << true;
    }

    void refreshEndsWhileDeviceEventsKeepComing()
    {
        QFETCH(bool, events);
        FakeClock clock;
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        addEnclosure(Snapshots::kv71Normal());
        // Like a device watcher woken by the rescan's own disk I/O: a new rescan request
        // arrives during every rescan, so one is always pending when a pass ends.
        std::atomic<RuriRerDialog *> woken { nullptr };
        m_bridge->onDiscovery = [&woken] {
            RuriRerDialog *window = woken.load();
            if (!window)
                return;
            if (QThread::currentThread() == window->thread()) {
                window->JMDeviceChange(1);
                return;
            }
            // On the window's thread, as a watcher's signal arrives, and waited for: on the fake clock
            // the poller runs pass after pass, and the stream must go at the window's pace instead of
            // piling up thousands of reports behind it. Waited for only while the test still sends them:
            // the window's end waits for this poller, which must not wait for the window then.
            const auto handled = std::make_shared<std::atomic<bool>>(false);
            QMetaObject::invokeMethod(
                window,
                [window, handled] {
                    window->JMDeviceChange(1);
                    handled->store(true);
                },
                Qt::QueuedConnection);
            while (!handled->load() && woken.load() == window)
                QThread::msleep(1);
        };
        {
            auto window = makeWindow();
            if (events)
                woken.store(window.get());
            bool closed = false;
            m_answerer->enqueue([&](QDialog *dialog) {
                QEventLoop loop;
                connect(dialog, &QDialog::finished, &loop, [&] {
                    closed = true;
                    loop.quit();
                });
                QTimer::singleShot(10000, &loop, &QEventLoop::quit);
                loop.exec();
                return dialog->result();
            });
            // A refresh: a rescan request, then "Refreshing..." until a pass answered it.
            window->JMDeviceChange(1);
            emit window->showWaitingDlg(WAITING_REFRESHING);
            woken.store(nullptr);
            QVERIFY(
                m_answerer->presented().join(QLatin1Char('\n')).contains(QStringLiteral("WaitingDialog:")));
            QVERIFY(closed);
            QVERIFY(!window->refreshing());
            QCOMPARE(window->waitingDialogType(), 0);
        }
    }

    void ejectCheckerWakesWhenAnEnclosureAsks()
    {
        // The real clock: the fake one ends unbounded waits early.
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        // Without an enclosure that asks to be ejected the checker has nothing to poll and sleeps.
        auto quiet = addEnclosure(SnapshotBuilder::kv73(QStringLiteral("QUIET")).build());
        auto window = makeWindow();
        QVERIFY(!window->anyEnclosureAsksForEject());
        // One that asks arrives: the reconciliation's table wakes the checker, which asks it.
        auto asking = addEnclosure(SnapshotBuilder::kv73(QStringLiteral("ASKS")).addCapability(12).build());
        g_ZELKRaidAPI->initializeAllControllerInfo();
        window->slotUpdateControllerState(true, rescanReport(), 1);
        QVERIFY(window->anyEnclosureAsksForEject());
        QVERIFY(waitUntil([&] { return asking->callCount(QStringLiteral("ejectDevice(0)")) > 0; }));
        QCOMPARE(quiet->callCount(QStringLiteral("ejectDevice(0)")), 0);
        window.reset();
    }

    void departedEnclosureKeepsItsName()
    {
        // The departure is logged after the enclosure left the facade: its name is the one it had.
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        addEnclosure(SnapshotBuilder::kv73(QStringLiteral("GONE")).build());
        auto window = makeWindow();
        g_ZELKRaidAPI->initializeAllControllerInfo();
        window->slotUpdateControllerState(true, rescanReport(), 1);
        QCOMPARE(window->getDeviceName(QStringLiteral("GONE")), QStringLiteral("enclosure-GONE #1"));
        m_enclosures.clear();
        m_bridge->setEnclosures(m_enclosures);
        g_ZELKRaidAPI->initializeAllControllerInfo();
        window->slotUpdateControllerState(true, rescanReport(), 1);
        QVector<_EVENTLOG_DATA> rows;
        window->eventStore().getLogEvent(0, 0, true, QString(), 0, rows);
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.first().MsgID, 2); // the disconnection
        QCOMPARE(rows.first().DeviceName, QStringLiteral("enclosure-GONE #1"));
        window.reset();
    }

    void heldEjectButtonGivesOneNotice()
    {
        // The real clock: the checker asks once a second while an enclosure can ask.
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        auto asking = addEnclosure(SnapshotBuilder::kv73(QStringLiteral("ASKS")).addCapability(12).build());
        auto window = makeWindow();
        RecordingTrayNotifier::last()->available = false;
        g_ZELKRaidAPI->initializeAllControllerInfo();
        window->slotUpdateControllerState(true, rescanReport(), 1);
        // No tray host shows the balloon: the window tells the user itself, once per press.
        const auto notices
            = [&] { return m_answerer->presented().filter(QStringLiteral("Volumes Unmounted")).size(); };
        const auto asked = [&] { return asking->callCount(QStringLiteral("ejectDevice(0)")); };
        // Held through two more asks: each ask's notice is posted before the next ask begins, so once the
        // third is under way every notice the first two gave has been posted to this thread.
        QVERIFY(waitUntil([&] { return asked() >= 3; }));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(notices(), 1);
        // Released, then pressed again: a new request, a new notice.
        asking->answer.store(false);
        const int before = asked();
        QVERIFY(waitUntil([&] { return asked() > before; }));
        asking->answer.store(true);
        QVERIFY(waitUntil([&] { return notices() == 2; }));
        window.reset();
    }

    void smartTimersFollowThePollingTime()
    {
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        addEnclosure(Snapshots::kv71Normal());
        {
            auto window = makeWindow();
            QCOMPARE(window->smartTimers().size(), 1);
            QTimer *timer = window->smartTimers().first();
            QCOMPARE(timer->interval(), 5 * 60000);
            // A rescan pass keeps the running timer.
            window->slotUpdateControllerState(true, rescanReport(), 1);
            QCOMPARE(window->smartTimers().first(), timer);
            QVERIFY(timer->isActive());
            // Update checks are single shot.
            window->setUpdateCheckTimer(0);
            if (window->appCheckTimer())
                QVERIFY(window->appCheckTimer()->isSingleShot());
        }
        delete g_ZELKRaidAPI;
        g_ZELKRaidAPI = nullptr;
        m_enclosures.clear();
        m_bridge.reset();
        m_answerer.reset();
    }
    void smartTransitionEvents_data()
    {
        QTest::addColumn<int>("oldIcon");
        QTest::addColumn<int>("oldFlags");
        QTest::addColumn<int>("newIcon");
        QTest::addColumn<int>("newFlags");
        QTest::addColumn<bool>("polled");
        QTest::addColumn<QList<uint>>("codes");
        const QList<uint> none;
        QTest::newRow("error to good, attribute and temperature")
            << 3 << 5 << 1 << 0 << true << QList<uint> { 54, 56 };
        QTest::newRow("warning to good, lower temperature only")
            << 2 << 2 << 1 << 0 << true << QList<uint> { 56 };
        QTest::newRow("good to error, attribute and temperature")
            << 1 << 0 << 3 << 5 << true << QList<uint> { 55, 57 };
        QTest::newRow("good to error, attribute only") << 1 << 0 << 3 << 4 << false << QList<uint> { 55 };
        QTest::newRow("good to warning, lower temperature, polled")
            << 1 << 0 << 2 << 2 << true << QList<uint> { 58 };
        QTest::newRow("good to warning, lower temperature, pass") << 1 << 0 << 2 << 2 << false << none;
        QTest::newRow("warning to error, temperature, polled")
            << 2 << 1 << 3 << 5 << true << QList<uint> { 57 };
        QTest::newRow("warning to error, temperature, pass")
            << 2 << 1 << 3 << 5 << false << QList<uint> { 57 };
        QTest::newRow("warning to error, attribute only") << 2 << 1 << 3 << 4 << true << none;
        QTest::newRow("error to warning") << 3 << 5 << 2 << 1 << true << none;
        QTest::newRow("to no verdict") << 1 << 0 << 0 << 0 << true << none;
    }

    void smartTransitionEvents()
    {
        QFETCH(int, oldIcon);
        QFETCH(int, oldFlags);
        QFETCH(int, newIcon);
        QFETCH(int, newFlags);
        QFETCH(bool, polled);
        QTEST(EventLogWriter::smartTransitionCodes(oldIcon, oldFlags, newIcon, newFlags, polled), "codes");
    }

    void smartTimerWaitsForItsRefresh()
    {
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        const _CONTROLLER_INFO info = Snapshots::kv71Normal();
        addEnclosure(info);
        const QString id = EventLogWriter::deviceId(info);
        {
            auto window = makeWindow();
            QTimer *timer = window->smartTimers().value(id);
            QVERIFY(timer && timer->isActive());
            // A firing stops the timer until its result is applied: the interval runs from the
            // end of one refresh to the start of the next.
            window->slotActionTrigger(QStringLiteral("0\t") + id);
            QVERIFY(!timer->isActive());
            window->slotUpdateSmartInfo(id, false);
            QVERIFY(timer->isActive());
            QCOMPARE(timer->interval(), 5 * 60000);
            // Polling turned off stays off when a result comes in; a new time starts it again.
            window->updateSmartPollingTimer(id, 0);
            window->slotUpdateSmartInfo(id, false);
            QVERIFY(!timer->isActive());
            window->updateSmartPollingTimer(id, 7);
            QVERIFY(timer->isActive());
            QCOMPARE(timer->interval(), 7 * 60000);
            // A bridge enclosure sets no clock: no clock timer, and its key does nothing.
            QVERIFY(window->clockTimers().isEmpty());
            window->slotActionTrigger(QStringLiteral("1\t") + id);
            window->slotActionTrigger(QStringLiteral("2\t") + id);
            QVERIFY(timer->isActive());
            // A result for an enclosure the facade no longer knows takes its timer away.
            m_enclosures.clear();
            m_bridge->setEnclosures(m_enclosures);
            g_ZELKRaidAPI->initializeAllControllerInfo();
            window->slotUpdateSmartInfo(id, false);
            QVERIFY(!window->smartTimers().contains(id));
        }
    }

    void polledWarningTurningToErrorIsRecorded()
    {
        SmartVerdictServices verdicts;
        RuriRerUtilsServices::setInstance(&verdicts);
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        // Disk 1 too hot (61 degrees on an HDD): a warning, temperature bit 0.
        _CONTROLLER_INFO info = Snapshots::kv71Normal();
        info.sataPorts[0].temperature = 61;
        FakeEnclosurePtr enclosure = addEnclosure(info);
        _SMART_INFO table {};
        table.attributes[0] = smartEntry(194, 100, 0, 61);
        enclosure->setSmart(0, table);
        enclosure->setTemperature(0, 61);
        g_ZELKRaidAPI->initializeAllControllerInfo();
        const QString id = EventLogWriter::deviceId(info);
        {
            auto window = makeWindow();
            QSignalSpy infoChanged(window.get(), &RuriRerDialog::InfoChanged);
            const unsigned before = window->eventStore().count();
            // Pending sectors past their threshold as well: an error, still too hot.
            table.attributes[0] = smartEntry(197, 1, 10, 3);
            enclosure->setSmart(0, table);
            g_ZELKRaidAPI->initializeAllControllerInfo();
            window->slotUpdateSmartInfo(id, true);
            QCOMPARE(window->eventStore().count(), before + 1);
            QVector<_EVENTLOG_DATA> rows;
            window->eventStore().getLogEvent(0, 0, true, QString(), 0, rows);
            QVERIFY(!rows.isEmpty());
            QCOMPARE(rows.first().MsgID, 57);
            QCOMPARE(infoChanged.count(), 1);
        }
        RuriRerUtilsServices::setInstance(nullptr);
    }
};

HALVDESK_TEST_MAIN(TestShellEvents)
#include "tst_shell_events.moc"
