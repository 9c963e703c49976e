// An enclosure is named alike everywhere: its pages, its event log and the log's export show its whole name
// and its number, however long its name is in UTF-8 and whatever characters it holds, also once it has
// left and after another client renamed it.
#include "TestMain.h"

#include "EventLogWriter.h"
#include "FacadeEventTextSource.h"
#include "GetLogWorker.h"
#include "MainPage.h"
#include "OverviewBlock.h"
#include "RaidRows.h"
#include "ShellFixture.h"
#include "device/SnapshotBuilder.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

using namespace halvdesk::test;

namespace {

/// The enclosure's snapshot carrying @p name as a back end fills its short name field.
_CONTROLLER_INFO snapshotNamed(const QString &id, const QString &name)
{
    _CONTROLLER_INFO info = SnapshotBuilder::kv518ct(id)
                                .disks({ 0, 1, 2 })
                                .group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 })
                                .build();
    RuriRer::setText(info.enclosureName, sizeof info.enclosureName, name);
    return info;
}

RuriRerEventInfoList rescanReport()
{
    RuriRerEventInfoList reports(1);
    reports[0] = _RURIRER_EVENTINFO {};
    reports[0].eventCount = 1;
    reports[0].events[0].code = 51;
    return reports;
}

} // namespace

class TestEnclosureNames : public QObject
{
    Q_OBJECT

    ShellFixture f;

private slots:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void oneNameInThePagesTheLogAndTheExport_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("renamed"); ///< renamed by another client while shown; empty: not
        const QString utf8 = QStringLiteral("Caf\u00e9 Z\u00fcrich \u00d8rs"); // 18 bytes in UTF-8
        const QString cjk = QStringLiteral("\u6771\u4eac\u30b5\u30fc\u30d0\u5ba4 \u30e9\u30c3\u30af3");
        const QString markup = QStringLiteral("<b>Lab</b> & <i>2</i>");
        QTest::newRow("ASCII") << QStringLiteral("KV-518CT-Office") << QString();
        QTest::newRow("UTF-8 longer than its field") << utf8 << QString();
        QTest::newRow("CJK") << cjk << QString();
        QTest::newRow("markup") << markup << QString();
        QTest::newRow("renamed to a CJK name") << QStringLiteral("KV-518CT-Office") << cjk;
        QTest::newRow("renamed to markup") << utf8 << markup;
        // A name is filled into a text in one step: its own "%1" and "%2" are text, not places.
        QTest::newRow("placeholders") << QStringLiteral("Lab%1x%2y") << QString();
        QTest::newRow("placeholder and markup") << QStringLiteral("Lab %2 <b>x</b> & q") << QString();
    }
    void oneNameInThePagesTheLogAndTheExport()
    {
        QFETCH(QString, name);
        QFETCH(QString, renamed);
        const QString id = QStringLiteral("Q23CT0001");
        FakeEnclosurePtr enclosure = f.addEnclosure(id, RURIRER_CONTROLLERTYPE_CONTROLLER, 0x202);
        enclosure->options.setCustomName(name);
        enclosure->setSnapshot(snapshotNamed(id, name));
        RuriRerDialog *window = f.makeWindow();
        QVERIFY(window->eventStore().clear()); // an earlier row's events
        window->slotInitContinue();
        QCOMPARE(window->deviceCount(), 1);
        if (!renamed.isEmpty()) {
            enclosure->options.setCustomName(renamed);
            enclosure->setSnapshot(snapshotNamed(id, renamed));
            g_ZELKRaidAPI->initializeAllControllerInfo();
            window->slotUpdateControllerState(true, rescanReport(), 1);
            name = renamed;
        }
        const QString shown = name + QStringLiteral(" #1");
        QCOMPARE(window->getDeviceName(id), shown);
        QCOMPARE(window->deviceNameCopy(id), shown);
        QCOMPARE(window->mainPageWidget()->deviceSelector()->currentText(), shown);
        // Its group, as the RAID page, the overview and the boxes title it.
        const QList<StorageRow> raidRows = RaidRowBuilder(window->deviceInfo(0)).build().rows;
        QVERIFY(!raidRows.isEmpty());
        QCOMPARE(raidRows.first()[RaidColumn::Name].text, shown + QStringLiteral("\nRAID Group 1"));
        QCOMPARE(raidRows.first()[RaidColumn::Status].extra, shown + QStringLiteral(" RAID Group 1"));
        QCOMPARE(OverviewBlock::raidTitle(shown, 1), shown + QStringLiteral(" RAID Group 1"));
        QCOMPARE(EventLogWriter::groupTitle(shown, 1), shown + QStringLiteral(" RAID Group 1"));

        // It leaves: its departure is logged under that name.
        f.enclosures.clear();
        f.bridge->setEnclosures(f.enclosures);
        g_ZELKRaidAPI->initializeAllControllerInfo();
        window->slotUpdateControllerState(true, rescanReport(), 1);
        QVector<_EVENTLOG_DATA> rows;
        window->eventStore().getLogEvent(0, 0, true, QString(), 0, rows);
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.first().MsgID, 2);
        for (const _EVENTLOG_DATA &row : qAsConst(rows))
            QCOMPARE(row.DeviceName, shown);

        // The export says it so too.
        QTemporaryDir folder;
        const EventExportResult result
            = eventlog::exportCsv(window->eventStore(), FacadeEventTextSource(), _GETLOG_PARAM(),
                                  folder.filePath(QStringLiteral("events")));
        QVERIFY2(result.ok, qPrintable(result.errorString));
        QFile file(result.filePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines
            = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), rows.size());
        for (const QString &line : lines)
            QVERIFY2(line.contains(shown), qPrintable(line));
    }
};

HALVDESK_TEST_MAIN(TestEnclosureNames)
#include "tst_enclosure_names.moc"
