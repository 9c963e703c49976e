/*
 * Drives the SMART polling time dialog from typed text to stored value. The first tests check how
 * the entry is parsed, coloured and enabled; the later ones register a snapshot enclosure through
 * DisksFixture, press apply and compare the dialog's result, the enclosure's and host's recorded
 * calls and the time then in force. An apply that reaches the enclosure ends asynchronously, so
 * those tests wait for the finished signal instead of reading the result right after the click.
 */
#include "DisksFixture.h"
#include "PushButton.h"
#include "RuriRerSettings.h"
#include "SmartPollingSetting.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace halvdesk::test;

namespace {
/// Applies @p text in @p dialog and waits for it to end; its result, or -1 if it did not end.
int applied(SmartPollingSetting &dialog, const QString &text)
{
    dialog.entry()->setText(text);
    // The spy has to exist before the click: an apply that changes nothing finishes inside
    // click(), and its signal would otherwise be missed.
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.applyButton()->click();
    // The count is tested first because wait() only sees signals emitted after it starts. The -1
    // differs from both Rejected (0) and Accepted (1), so a timeout cannot pass for either.
    return finished.count() > 0 || finished.wait(10000) ? dialog.result() : -1;
}
} // namespace

class TestSmartPolling : public QObject
{
    Q_OBJECT

private slots:
    void entry_data();
    void entry();
    void opensWithTheCurrentTime();
    void unchangedOrEmptyRejectsWithoutACall_data();
    void unchangedOrEmptyRejectsWithoutACall();
    void appliedTimeAccepts();
    void refusedTimeRejects();
    void timeKeptForTheRunAccepts();
    void unknownDeviceStartsFromTheStoredTime();
    void readRunsOffTheGuiThread();
};

void TestSmartPolling::entry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("applicable");
    QTest::addColumn<bool>("red");
    // Spaces are dropped even between digits, so this reads as 15.
    QTest::newRow("spaces anywhere") << " 1 5" << 15 << true << false;
    // One letter voids the whole entry: the value is 0, not the leading 5.
    QTest::newRow("letter") << "5a" << 0 << false << true;
    // Parsing and range are separate checks: 61 is still returned as 61 but cannot be applied.
    // With the rows below, the usable range is 1 to 60.
    QTest::newRow("61") << "61" << 61 << false << true;
    QTest::newRow("60") << "60" << 60 << true << false;
    QTest::newRow("1") << "1" << 1 << true << false;
    QTest::newRow("0") << "0" << 0 << false << true;
    QTest::newRow("empty") << "" << 0 << false << true;
}

void TestSmartPolling::entry()
{
    QFETCH(QString, text);
    QTEST(SmartPollingSetting::entryValue(text), "value");
    SmartPollingSetting dialog(QStringLiteral("KV73-0000-5A03"), 5);
    // No row uses "5", the text the dialog opens with, so setText() changes the text each time and
    // counts as an edit.
    dialog.entry()->setText(text);
    QTEST(dialog.applyButton()->isEnabled(), "applicable");
    QFETCH(bool, red);
    QCOMPARE(dialog.entry()->styleSheet().contains(QLatin1String("color: red")), red);
    QVERIFY(!dialog.entry()->styleSheet().contains(QLatin1String("border"))); // gone after the first edit
}

void TestSmartPolling::opensWithTheCurrentTime()
{
    SmartPollingSetting dialog(QStringLiteral("KV73-0000-5A03"), 5);
    QCOMPARE(dialog.entry()->text(), QStringLiteral("5"));
    QVERIFY(dialog.entry()->styleSheet().contains(QLatin1String("border: 1px solid white")));
    QVERIFY(dialog.entry()->styleSheet().contains(QLatin1String("color: white")));
    QVERIFY(dialog.applyButton()->isEnabled());
    QCOMPARE(dialog.objectName(), QStringLiteral("Smart Polling Setting"));

    // A starting time outside 1 to 60 is flagged at once, without an edit.
    SmartPollingSetting outside(QStringLiteral("KV73-0000-5A03"), 90);
    QVERIFY(!outside.applyButton()->isEnabled());
    QVERIFY(outside.entry()->styleSheet().contains(QLatin1String("color: red")));
}

void TestSmartPolling::unchangedOrEmptyRejectsWithoutACall_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("unchanged") << "5";
    // The text differs from the initial "5" but its value does not, so the comparison has to be
    // made on the parsed number.
    QTest::newRow("unchanged with spaces") << " 5 ";
}

void TestSmartPolling::unchangedOrEmptyRejectsWithoutACall()
{
    QFETCH(QString, text);
    // Declared before the dialog, so it is destroyed after it.
    DisksFixture fixture;
    const auto enclosures = fixture.registerSnapshots({ DiskSnapshots::kv73FourHdds() });
    SmartPollingSetting dialog(enclosures[0]->deviceId(), 5);
    dialog.entry()->setText(text);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.applyButton()->click();
    // Read without waiting: with nothing to change, the dialog must finish within the click
    // itself.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(enclosures[0]->callCount(QStringLiteral("setDeviceSMARTPollingTime")), 0);
    QCOMPARE(fixture.host.callCount(QStringLiteral("showWaitingDlg")), 0);
}

void TestSmartPolling::appliedTimeAccepts()
{
    DisksFixture fixture;
    const auto enclosures = fixture.registerSnapshots({ DiskSnapshots::kv73FourHdds() });
    const QString id = enclosures[0]->deviceId();
    SmartPollingSetting dialog(id, 5);
    dialog.entry()->setText(QStringLiteral("12"));
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.applyButton()->click();
    QVERIFY(dialog.isApplying());
    dialog.reject(); // ignored while the enclosure is asked
    // Had the reject() above closed the dialog, the count would also be 1, but the result below
    // would be Rejected.
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.pollingTime(), 12u);
    QCOMPARE(enclosures[0]->callCount(QStringLiteral("setDeviceSMARTPollingTime")), 1);
    QCOMPARE(RuriRerSettings::getInstance()->getDeviceSMARTPollingTime(id), 12u);
    // Compares the whole call list, so a second waiting dialog or one left open fails too.
    QCOMPARE(fixture.host.calls(), (QStringList { "showWaitingDlg(0)", "closeWaitingDlg(0,1)" }));
}

void TestSmartPolling::refusedTimeRejects()
{
    DisksFixture fixture;
    const auto enclosures = fixture.registerSnapshots({ DiskSnapshots::kv73FourHdds() });
    enclosures[0]->pollingAccepted = false;
    // Read from the lookup instead of assuming 5, since the dialog's 5 is just the number passed
    // to its constructor.
    const unsigned int before = SmartPollingSetting::currentPollingTime(enclosures[0]->deviceId());
    SmartPollingSetting dialog(enclosures[0]->deviceId(), 5);
    QCOMPARE(applied(dialog, QStringLiteral("30")), int(QDialog::Rejected));
    // After a refusal the dialog still reports its starting time, not the typed 30.
    QCOMPARE(dialog.pollingTime(), 5u);
    QCOMPARE(SmartPollingSetting::currentPollingTime(enclosures[0]->deviceId()), before);
}

void TestSmartPolling::timeKeptForTheRunAccepts()
{
    // A settings file that takes no writes: the time is in force for the run all the same (the window tells
    // of the file), so the dialog accepts it and the page shows and polls at the time in force.
    DisksFixture fixture;
    const auto enclosures = fixture.registerSnapshots({ DiskSnapshots::kv73FourHdds() });
    const QString id = enclosures[0]->deviceId();
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    const QString path = settings->settingsStore.filePath();
    // The file must go first, because mkpath() cannot make a directory where a file of that name
    // exists.
    QFile::remove(path);
    QVERIFY(QDir().mkpath(path)); // a root-proof stand-in for a read-only file
    // Runs on every way out, including the early return of a failed QCOMPARE, so the directory
    // does not block settings writes in later tests.
    const auto putBack = qScopeGuard([path] { QDir(path).removeRecursively(); });
    SmartPollingSetting dialog(id, 5);
    QCOMPARE(applied(dialog, QStringLiteral("12")), int(QDialog::Accepted));
    QCOMPARE(dialog.pollingTime(), 12u);
    QCOMPARE(SmartPollingSetting::currentPollingTime(id), 12u);
}

void TestSmartPolling::unknownDeviceStartsFromTheStoredTime()
{
    DisksFixture fixture;
    fixture.registerSnapshots({ DiskSnapshots::kv73FourHdds() });
    // No registered enclosure has this id and nothing is stored for it yet, so the lookup falls
    // back to 5; once 17 is stored, that is returned.
    QCOMPARE(SmartPollingSetting::currentPollingTime(QStringLiteral("nobody")), 5u);
    RuriRerSettings::getInstance()->setDeviceSMARTPollingTime(QStringLiteral("nobody"), 17);
    QCOMPARE(SmartPollingSetting::currentPollingTime(QStringLiteral("nobody")), 17u);
}

void TestSmartPolling::readRunsOffTheGuiThread()
{
    DisksFixture fixture;
    const auto enclosures = fixture.registerSnapshots({ DiskSnapshots::kv73FourHdds() });
    // 9 differs from both the fallback 5 and the initial 0 of the result variable, so seeing it
    // proves the value was really read.
    RuriRerSettings::getInstance()->setDeviceSMARTPollingTime(enclosures[0]->deviceId(), 9);
    // The gate must be closed before the read starts, or the call could finish before the checks
    // below.
    enclosures[0]->diskGate.hold(QStringLiteral("getDeviceSMARTPollingTime"));
    QObject receiver;
    unsigned int read = 0;
    SmartPollingSetting::readPollingTime(enclosures[0]->deviceId(), &receiver,
                                         [&](unsigned int m) { read = m; });
    // Makes sure the call has begun and is blocked; without this, a result of 0 could just mean
    // that the read had not started.
    QVERIFY(enclosures[0]->diskGate.waitHeld());
    QCoreApplication::processEvents(); // the GUI thread is free while the enclosure is asked
    QCOMPARE(read, 0u);
    enclosures[0]->diskGate.release();
    QTRY_COMPARE(read, 9u);
    // Waited for separately, so the test does not depend on whether the callback or the closing
    // comes first.
    QTRY_COMPARE(fixture.host.callCount(QStringLiteral("closeWaitingDlg")), 1);
}

HALVDESK_TEST_MAIN(TestSmartPolling)
#include "tst_smart_polling.moc"
