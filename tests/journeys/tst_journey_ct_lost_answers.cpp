// A controller enclosure whose answers are lost or late, on the real window: what the window could not read
// is not known, never gone (lost answers with every disk in its bay log nothing); one late answer holds back
// no look for long, so each state the enclosure went through is told in its order; and a group the enclosure
// numbered above the window's group count is told and shown as any other. One window serves every case.
#include "TestMain.h"

#include "CZELKRaidAPI.h"
#include "EnclosureRequests.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "RaidConfigPage.h"
#include "RaidPages.h"
#include "RaidRows.h"

#include <QRegularExpression>
#include <QTableWidget>

#include <memory>

using namespace halvdesk::test;
using EnclosureSimulation::EnclosureSim;

namespace {

QString codesText(const QList<int> &codes)
{
    QStringList texts;
    for (int code : codes)
        texts << QString::number(code);
    return texts.join(QLatin1Char(' '));
}

} // namespace

class TestJourneyCtLostAnswers : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LoopbackController> m_enclosure;
    std::unique_ptr<JourneyApp> m_app;
    int m_mirrorId = 0;
    int m_lateGroupId = 0;

    /// The rows of the RAID page, each as its configuration and status cells ("RAID 5 (Disk 3, 4, 5):
    /// Normal").
    QStringList pageRows() const
    {
        QStringList rows;
        RaidConfigPage *page = raidPageShown(*m_app);
        if (!page)
            return rows;
        for (int row = 0; row < page->table()->rowCount(); ++row)
            rows << shownCellText(page->table(), row, RaidColumn::Configuration) + QStringLiteral(": ")
                    + shownCellText(page->table(), row, RaidColumn::Status);
        return rows;
    }

private slots:
    void initTestCase()
    {
        // Eight disks: a mirror in bays 1 and 2, and in bays 3 to 5 a RAID 5 made after eight other groups
        // were made and removed (the enclosure never numbers a group again), numbered 10.
        m_enclosure = std::make_unique<LoopbackController>(LoopbackController::freeHdds(8));
        m_enclosure->sim()->withState([this](EnclosureSim &sim) {
            sim.storage.taskMsPerPercent = 0;
            m_mirrorId = sim.storage.addPool(1, { 1, 2 });
            sim.storage.addLun(m_mirrorId, QStringLiteral("LUN_1"), 500);
            sim.storage.skipPoolIds(8);
            m_lateGroupId = sim.storage.addPool(5, { 3, 4, 5 });
            sim.storage.addLun(m_lateGroupId, QStringLiteral("LUN_2"), 500);
        });
        QCOMPARE(m_lateGroupId, 10);
        m_app = std::make_unique<JourneyApp>(JourneyApp::controllerOptions(*m_enclosure));
        JOURNEY_COMPARE(*m_app, pageRows().size(), 2);
        QVERIFY(twoMorePasses(*m_enclosure));
    }

    void cleanupTestCase()
    {
        m_app.reset();
        m_enclosure.reset();
    }

    // Before a disk is pulled: every disk stays in its bay while the answers about some are lost. Looks lost
    // long enough have the enclosure logged not answering (124), and answering again (125) once they come.
    void lostDiskAnswersTellNothing_data()
    {
        QTest::addColumn<QString>("query");
        QTest::newRow("drive information") << QStringLiteral("driveinfo");
        QTest::newRow("summary") << QStringLiteral("summary");
        QTest::newRow("S.M.A.R.T.") << QStringLiteral("smartinfo");
        QTest::newRow("volumes") << QStringLiteral("iscsi_portal_setting.cgi extra_get");
        QTest::newRow("presentation") << QStringLiteral("get_subsys_status");
    }

    void lostDiskAnswersTellNothing()
    {
        QFETCH(QString, query);
        const int before = m_app->loggedCodes().size();
        QVERIFY(tell(*m_enclosure, { { QStringLiteral("drop"), query, QStringLiteral("16") } }));
        JOURNEY_COMPARE(*m_app, m_enclosure->sim()->faultsLeft(), 0);
        JOURNEY_VERIFY(*m_app, m_app->api()->isAnswering(m_enclosure->serial()));
        QVERIFY(twoMorePasses(*m_enclosure));
        // Nothing of the disks or groups; each spell of lost looks told, and told over.
        QList<int> logged = m_app->loggedCodes(before);
        const int spells = logged.count(124);
        QVERIFY2(logged.count(125) == spells && logged.removeAll(124) + logged.removeAll(125) == 2 * spells
                     && logged.isEmpty(),
                 qPrintable(codesText(m_app->loggedCodes(before))));
        QCOMPARE(pageRows(),
                 (QStringList { QStringLiteral("RAID 1 (Disk 1, 2): Normal"),
                                QStringLiteral("RAID 5 (Disk 3, 4, 5): Normal") }));
    }

    // The group numbered 10 is shown, managed and told as any other: a change of it goes by its own number,
    // and a member pulled degrades it, in its own row.
    void groupNumberedAboveTheSlotsIsTold()
    {
        const QString id = m_enclosure->serial();
        _CONTROLLER_INFO info;
        QVERIFY(m_app->api()->getControllerInfo(id, info));
        int slot = -1;
        for (int k = 0; k < RuriRer::kRaidSlots; ++k) {
            if (info.raidPorts[k].valid && info.raidPorts[k].raidType == RURIRER_RAIDTYPE_RAID5)
                slot = k;
        }
        QVERIFY(slot >= 0);
        m_enclosure->sim()->clearRequests();
        QVERIFY(m_app->api()->setRebuildPriority(id, static_cast<uchar>(slot), 4));
        const QList<EnclosureSimulation::RecordedRequest> sent
            = m_enclosure->sim()->requestsTo(QStringLiteral("raid_set_config_parameters"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().var(QStringLiteral("raidID")), QString::number(m_lateGroupId));

        const int before = m_app->loggedCodes().size();
        QVERIFY(tell(*m_enclosure, { { QStringLiteral("pull"), QStringLiteral("3") } }));
        JOURNEY_VERIFY(*m_app, m_app->loggedCodes(before).contains(18));
        QVERIFY(twoMorePasses(*m_enclosure));
        const QVector<_EVENTLOG_DATA> rows = m_app->loggedRows(before);
        QVERIFY2(m_app->loggedCodesAmong({ 13, 15, 18, 28 }, before) == QList<int> { 18 },
                 qPrintable(m_app->loggedDisksGone(before).join(QLatin1Char(' '))));
        for (const _EVENTLOG_DATA &row : rows) {
            if (row.MsgID == 18)
                QCOMPARE(row.RAIDType, QStringLiteral("RAID 5"));
        }
        JOURNEY_VERIFY(*m_app,
                       pageRows().filter(QRegularExpression(QStringLiteral("^RAID 5 .*: Degraded"))).size()
                           == 1);
    }

    // An answer held back far longer than a look waits: the mirror's members pulled one after the other
    // are told as they went, the group degraded, then failed.
    void lateAnswerHoldsBackNothing()
    {
        const int before = m_app->loggedCodes().size();
        QVERIFY(tell(*m_enclosure,
                     { { QStringLiteral("hold"), QStringLiteral("driveinfo"), QStringLiteral("65000"),
                         QStringLiteral("1") } }));
        JOURNEY_COMPARE(*m_app, m_enclosure->sim()->faultsLeft(), 0);
        QVERIFY(tell(*m_enclosure, { { QStringLiteral("pull"), QStringLiteral("1") } }));
        // The window sees the first pull while the answer is still held back.
        JOURNEY_VERIFY(*m_app, m_app->loggedCodes(before).contains(18));
        QVERIFY(tell(*m_enclosure, { { QStringLiteral("pull"), QStringLiteral("2") } }));
        JOURNEY_VERIFY(*m_app, m_app->loggedCodesAmong({ 13, 15 }, before).size() == 1);
        QVERIFY(twoMorePasses(*m_enclosure));
        // Degraded, then failed (told by the group, or by the member that failed it).
        const QList<int> told = m_app->loggedCodesAmong({ 13, 15, 18, 19 }, before);
        QVERIFY2(told.size() == 2 && told.first() == 18 && (told.last() == 13 || told.last() == 15),
                 qPrintable(codesText(m_app->loggedCodes(before))));
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtLostAnswers)
#include "tst_journey_ct_lost_answers.moc"
