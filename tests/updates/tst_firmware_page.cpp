/*
 * Checks what the firmware page shows and what an update click sends to an enclosure, with fakes
 * in place of the devices, the update host and the server probe. enclose() puts one fake enclosure
 * into the family and rescans, so that the facade knows the same id that slotDeviceChanged() then
 * hands to the page. The update tests queue their dialog answers before the click, because the
 * page opens its dialogs from inside the click. Results are read from the page's labels and
 * buttons, from the calls the update host recorded and from what the fake enclosure was asked to
 * flash. The facade and both services are reached through global pointers, so init() must set them
 * before a page exists and cleanup() must take them back.
 */
#include "TestMain.h"

#include "CZELKRaidAPI.h"
#include "CheckBox.h"
#include "DialogAnswerer.h"
#include "DownloadAPP.h"
#include "FWInfoPage.h"
#include "FWUpdateRemind.h"
#include "FakeClock.h"
#include "FirmwareResult.h"
#include "FirmwareThread.h"
#include "MainWindowUpdateServices.h"
#include "PushButton.h"
#include "RURIRerMessageBox.h"
#include "ShownText.h"
#include "UpdateDialog.h"
#include "UpdateServerProbe.h"
#include "device/FakeDeviceManager.h"
#include "device/FakePageHost.h"
#include "device/RecordingUpdateHost.h"
#include "device/SnapshotBuilder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace halvdesk::test;

namespace {

// Answers the next message box with OK and keeps its text.
DialogAnswerer::Answer okBox(QStringList *texts)
{
    // The lambda keeps the caller's pointer, so the list must live until the queued answer has
    // been used. The text is added before OK is clicked, while the box is still open.
    return [texts](QDialog *dialog) {
        auto *box = qobject_cast<MessageBoxBase *>(dialog);
        // A dialog of another kind is rejected and leaves no text, so a test that compares the
        // collected texts fails on the missing entry.
        if (!box)
            return int(QDialog::Rejected);
        *texts << shownText(box->textLabel);
        // Clicking the box's own button runs its real close path, and result() then reports what
        // the box made of the click instead of a value chosen here.
        box->okButton->click();
        return box->result();
    };
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, so a row starts with a new family,
// facade and page host. The pages are locals of the test functions and are gone before cleanup()
// takes the facade away.
class TestFirmwarePage : public QObject
{
    Q_OBJECT

private:
    // The devices that the facade's rescan finds. A change made with setEnclosures() reaches the
    // facade with the next initializeAllControllerInfo().
    std::unique_ptr<FakeBridgeFamily> family;
    std::unique_ptr<CZELKRaidAPI> api;
    std::unique_ptr<FakePageHost> pageHost;
    // Held by value because its address is registered as the service instance. init() assigns a
    // new value to the same object, which keeps that address valid while the calls, releases and
    // flags of the row before are dropped.
    RecordingUpdateHost updateHost;
    // init() puts back only reachable. A test that checks the wording of a failure sets failure
    // itself, as unreachableServerSaysWhy() does.
    FixedProbe probe;
    // Lives as long as the test object, so files stay from row to row. A name used again is simply
    // overwritten, since opening with WriteOnly truncates.
    QTemporaryDir folder;

    // Makes a fake from the record's own id, type, product and version and registers it as the
    // family's one enclosure. The returned handle lets a test set up package, comparison and
    // result afterwards, and count the calls that arrived. The text fields have a fixed size, so
    // their size goes along when they are read.
    FakeEnclosurePtr enclose(const _CONTROLLER_INFO &info)
    {
        const QString id = RuriRer::textOf(info.deviceId, sizeof info.deviceId);
        auto fake = FakeEnclosurePtr::create(id, RURIRER_CONTROLLERTYPE(info.controllerType),
                                             std::uint16_t(info.productId));
        fake->setSnapshot(info);
        fake->setFirmwareVersion(RuriRer::textOf(info.firmwareVersion, sizeof info.firmwareVersion));
        family->setEnclosures({ fake });
        api->initializeAllControllerInfo();
        // Without this the page treats the list as not yet read and shows no enclosure at all,
        // which is the case noEnclosuresYet() sets up.
        api->setInitState(true);
        return fake;
    }

    // Writes a file of five bytes that is no real image. That is enough because the tests that
    // need a readable package describe its contents on the fake with setPackage(); what counts
    // here is the path and the file name. The file is closed, and so flushed, when the local QFile
    // goes out of scope.
    QString imageFile(const QString &name)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("image");
        return path;
    }

    /// Update clicked on @p page: one box, saying that nothing was done, and nothing flashed on @p fake.
    static bool updateSaysNothingWasDone(FWInfoPage &page, DialogAnswerer &answers, FakeEnclosure &fake)
    {
        // The box's answer is queued behind those the caller has already queued, so a test with a
        // download dialog queues that one first and this box comes second.
        QStringList texts;
        answers.enqueue(okBox(&texts));
        page.updateButton()->click();
        // Exactly one box is wanted: an empty list means that no message box was answered, and a
        // second text would mean that the user was told twice.
        if (texts.size() != 1 || !texts.first().contains(QLatin1String("Nothing was done"))) {
            // The caller's QVERIFY can only print that the result was false, so the texts are
            // logged here.
            qWarning("told: %s", qPrintable(texts.join(QLatin1Char('|'))));
            return false;
        }
        // Counts from the creation of the fake, so this holds only for a fake on which nothing was
        // flashed earlier in the same test.
        return fake.callCount(QStringLiteral("firmwareUpdate")) == 0;
    }

    // The id is CT-1 on every call, so the record given to enclose() and the one given to the page
    // name the same enclosure even when they are built separately. An empty version gives an
    // enclosure whose version cannot be read.
    static _CONTROLLER_INFO controllerEnclosure(const QString &version)
    {
        _CONTROLLER_INFO info = SnapshotBuilder::kv518ct(QStringLiteral("CT-1")).build();
        RuriRer::setText(info.firmwareVersion, sizeof info.firmwareVersion, version);
        return info;
    }

private slots:
    // The facade and both services are in place before a test builds its page. The update host is
    // registered first and then given a new value; the pointer stays good because the object
    // itself does not move.
    void init()
    {
        family = std::make_unique<FakeBridgeFamily>();
        api = std::make_unique<CZELKRaidAPI>();
        g_ZELKRaidAPI = api.get();
        MainWindowUpdateServices::setInstance(&updateHost);
        UpdateServerProbe::setInstance(&probe);
        updateHost = RecordingUpdateHost();
        pageHost = std::make_unique<FakePageHost>();
        probe.reachable = true;
    }

    // The global pointers are cleared before the objects behind them go, so nothing can reach a
    // destroyed facade through them. The family is released after the facade that scans it.
    void cleanup()
    {
        UpdateServerProbe::setInstance(nullptr);
        MainWindowUpdateServices::setInstance(nullptr);
        g_ZELKRaidAPI = nullptr;
        api.reset();
        family.reset();
        pageHost.reset();
    }

    void statusLine_data()
    {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<bool>("net");
        QTest::addColumn<bool>("checking");
        // Statuses travel as int, and the rows cast them, because Qt Test wants a cell to have
        // exactly the type of its column.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("automaticEnabled");
        QTest::newRow("newer offered") << "1.0.0"
                                       << "1.1.0" << true << false << int(FWSTATUS_NEW_FIRMWARE) << true;
        QTest::newRow("up to date") << "1.1.0"
                                    << "1.1.0" << true << false << int(FWSTATUS_UP_TO_DATE) << false;
        QTest::newRow("nothing offered") << "1.1.0"
                                         << "" << true << false << int(FWSTATUS_UP_TO_DATE) << false;
        QTest::newRow("no network") << "1.0.0"
                                    << "1.1.0" << false << false << int(FWSTATUS_NO_NETWORK) << false;
        // A running check takes the status line, but the newer release already known stays
        // installable: the status is FWSTATUS_CHECKING and the automatic button is still enabled.
        // A missing network outranks both, as the next row shows: the status is
        // FWSTATUS_NO_NETWORK and the button is off although 1.1.0 is listed.
        QTest::newRow("check running, newer") << "1.0.0"
                                              << "1.1.0" << true << true << int(FWSTATUS_CHECKING) << true;
        QTest::newRow("check running, no network")
            << "1.0.0"
            << "1.1.0" << false << true << int(FWSTATUS_NO_NETWORK) << false;
    }

    void statusLine()
    {
        QFETCH(QString, installed);
        QFETCH(QString, offered);
        QFETCH(bool, net);
        QFETCH(bool, checking);
        QFETCH(int, status);
        QFETCH(bool, automaticEnabled);
        // With nothing offered the host lists no release for the model at all. That is a different
        // case from an offer with an empty version, which notComparableIsSaidAndTheUpdateOffered()
        // covers.
        if (!offered.isEmpty())
            updateHost.offer(QStringLiteral("KV-518CT"), offered, { { FW_FILE_CONTROLLER_IMAGE, offered } });
        updateHost.checking = checking;
        probe.reachable = net;
        enclose(controllerEnclosure(installed));

        FWInfoPage page;
        // A spy records only what is emitted after it was made, so it has to exist before the page
        // is given its enclosure.
        QSignalSpy icon(&page, &FWInfoPage::updateFWStatusIcon);
        _CONTROLLER_INFO info = controllerEnclosure(installed);
        page.slotDeviceChanged(info);
        QCOMPARE(int(page.status()), status);
        QCOMPARE(page.automaticButton()->isEnabled(), automaticEnabled);
        QCOMPARE(page.currentVersionLabel()->text(), installed);
        // Looks at the last emission, since earlier ones may belong to states passed on the way.
        // The page must have emitted at least once, because last() is not allowed on an empty
        // list. The checking row expects the icon too; a newer release is listed there.
        QCOMPARE(icon.last().first().toBool(),
                 status == FWSTATUS_NEW_FIRMWARE || (status == FWSTATUS_CHECKING));
        // The page is never shown, so isVisible() would be false for all its children.
        // isVisibleTo() tells whether the label or button would be seen if the page were.
        QVERIFY(page.debugLogButton()->isVisibleTo(&page));
        QCOMPARE(page.detailLabel()->isVisibleTo(&page), status == FWSTATUS_NO_NETWORK);
        // The local file stays selectable in every state.
        QVERIFY(page.localFileButton()->isEnabled());
    }

    // Releases from no check that answered (a copy kept from an earlier day, the built-in one) say
    // nothing of whether the installed version is the latest: the page says it could not check and
    // offers the check again; where no check was made at all (automatic checks off), it says it did not
    // check, and offers the check now. A newer release they list is still newer.
    void unansweredCheckIsNotUpToDate_data()
    {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("serverAnswer");
        QTest::addColumn<int>("status");
        // Copied into ints to match the column type; the test casts the value back to the width of
        // the host's field.
        const int notAsked = _FW_UPDTAE_NOTIFICATION_CTX_::ServerNotAsked;
        const int unreachable = _FW_UPDTAE_NOTIFICATION_CTX_::ServerUnreachable;
        const int answered = _FW_UPDTAE_NOTIFICATION_CTX_::ServerAnswered;
        QTest::newRow("unanswered, nothing listed")
            << "" << false << unreachable << int(FWSTATUS_NOT_CHECKED);
        QTest::newRow("unanswered, the installed one listed")
            << "5.1.0" << false << unreachable << int(FWSTATUS_NOT_CHECKED);
        QTest::newRow("unanswered, an older one listed")
            << "5.0.0" << false << unreachable << int(FWSTATUS_NOT_CHECKED);
        QTest::newRow("unanswered, a newer one listed")
            << "5.2.0" << false << unreachable << int(FWSTATUS_NEW_FIRMWARE);
        // The server answered, yet checked is false because nothing usable came of it. The outcome
        // is the same as for an unreachable server: only an unasked server leads to
        // FWSTATUS_NOT_TRIED.
        QTest::newRow("answered unreadably") << "5.1.0" << false << answered << int(FWSTATUS_NOT_CHECKED);
        QTest::newRow("never checked, nothing listed") << "" << false << notAsked << int(FWSTATUS_NOT_TRIED);
        QTest::newRow("never checked, the installed one listed")
            << "5.1.0" << false << notAsked << int(FWSTATUS_NOT_TRIED);
        QTest::newRow("never checked, a newer one listed")
            << "5.2.0" << false << notAsked << int(FWSTATUS_NEW_FIRMWARE);
        QTest::newRow("answered, nothing listed") << "" << true << answered << int(FWSTATUS_UP_TO_DATE);
        QTest::newRow("answered, the installed one")
            << "5.1.0" << true << answered << int(FWSTATUS_UP_TO_DATE);
        // The reverse case: the server was not asked this time, but checked is true, and that
        // alone makes the releases count. serverAnswer matters only while checked is false and no
        // newer release is listed.
        QTest::newRow("today's answer read again") << "5.1.0" << true << notAsked << int(FWSTATUS_UP_TO_DATE);
    }

    void unansweredCheckIsNotUpToDate()
    {
        QFETCH(QString, offered);
        QFETCH(bool, checked);
        QFETCH(int, serverAnswer);
        QFETCH(int, status);
        if (!offered.isEmpty())
            updateHost.offer(QStringLiteral("KV-518CT"), offered, { { FW_FILE_CONTROLLER_IMAGE, offered } });
        updateHost.releases.checked = checked;
        updateHost.releases.serverAnswer = static_cast<unsigned char>(serverAnswer);
        enclose(controllerEnclosure(QStringLiteral("5.1.0")));
        FWInfoPage page;
        QSignalSpy again(&page, &FWInfoPage::checkAgainRequested);
        _CONTROLLER_INFO info = controllerEnclosure(QStringLiteral("5.1.0"));
        page.slotDeviceChanged(info);
        QCOMPARE(int(page.status()), status);
        // The two states share their layout, a detail line and a button to check, and differ in
        // the sentence and in the button's caption. The expectations below are derived from these
        // two flags, so a row needs to name only its status.
        const bool couldNotCheck = status == FWSTATUS_NOT_CHECKED;
        const bool didNotCheck = status == FWSTATUS_NOT_TRIED;
        const QString couldNot = QStringLiteral("The latest firmware version could not be checked.");
        const QString didNot = QStringLiteral("The latest firmware version was not checked.");
        if (couldNotCheck || didNotCheck)
            QCOMPARE(page.statusLabel()->text(), couldNotCheck ? couldNot : didNot);
        else
            QVERIFY(page.statusLabel()->text() != couldNot && page.statusLabel()->text() != didNot);
        QCOMPARE(page.checkAgainButton()->isVisibleTo(&page), couldNotCheck || didNotCheck);
        QCOMPARE(page.detailLabel()->isVisibleTo(&page), couldNotCheck || didNotCheck);
        QCOMPARE(page.automaticButton()->isEnabled(), status == FWSTATUS_NEW_FIRMWARE);
        QVERIFY(page.localFileButton()->isEnabled());
        if (couldNotCheck || didNotCheck) {
            QCOMPARE(page.checkAgainButton()->text(),
                     didNotCheck ? QStringLiteral("Check Now") : QStringLiteral("Check Again"));
            // click() works on a button that is not on screen as long as it is enabled. One click
            // has to ask for one check, hence the exact count.
            page.checkAgainButton()->click();
            QCOMPARE(again.size(), 1);
        }
    }

    // Versions that cannot be compared are not "up to date": the page says what it knows and keeps
    // the update offered.
    void notComparableIsSaidAndTheUpdateOffered_data()
    {
        QTest::addColumn<int>("productId");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("current");
        // The installed side is a list of chip versions while the release has just a package
        // version: the test offers it with no chip versions. With nothing of the same kind on both
        // sides, 1.2.0 cannot be ranked against JMB393 0.110-913.
        QTest::newRow("chips match no release") << 0x13 << "KV-73"
                                                << "1.2.0"
                                                << "JMB393 0.110-913, JMS576 1.02.03.04";
        QTest::newRow("release without a version") << 0x100 << "PXA-B7KR"
                                                   << ""
                                                   << "JMS562 1.0.3";
    }

    void notComparableIsSaidAndTheUpdateOffered()
    {
        QFETCH(int, productId);
        QFETCH(QString, model);
        QFETCH(QString, latest);
        QFETCH(QString, current);
        _CONTROLLER_INFO info = SnapshotBuilder::kv73(QStringLiteral("B-1")).build();
        // Must be set before enclose(), which reads the product from the record to create the
        // fake. The same number then decides which chips the fake reports.
        info.productId = std::uint16_t(productId);
        FakeEnclosurePtr fake = enclose(info);
        if (productId == 0x13)
            fake->firmware.setComponentVersions({ { FW_FILE_JMB393, QStringLiteral("0.110-913") },
                                                  { FW_FILE_JMS576, QStringLiteral("1.02.03.04") } });
        else
            fake->firmware.setComponentVersions({ { FW_FILE_JMS562, QStringLiteral("1.0.3") } });
        // Offered even when the version is empty, since the second row needs a release that exists
        // but does not say which version it is. The page shows "--" for it.
        updateHost.offer(model, latest, {});

        FWInfoPage page;
        page.slotDeviceChanged(info);
        QCOMPARE(int(page.status()), int(FWSTATUS_NOT_COMPARABLE));
        QCOMPARE(page.currentVersionLabel()->text(), current);
        QCOMPARE(page.latestVersionLabel()->text(), latest.isEmpty() ? QStringLiteral("--") : latest);
        QCOMPARE(
            page.statusLabel()->text(),
            QStringLiteral("The installed firmware version could not be compared with the latest release."));
        QVERIFY(page.automaticButton()->isEnabled());
        QVERIFY(page.automaticButton()->isChecked());
        QVERIFY(page.updateButton()->isEnabled());
    }

    // A controller enclosure that gives no version that reads as one: the page says it cannot be read,
    // never "up to date" or "newer", and offers the latest release when there is one, as for any
    // enclosure whose version is not known.
    void unreadableVersionIsSaid_data()
    {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<int>("status");
        QTest::newRow("a release offered") << "5.2.0.2402" << int(FWSTATUS_NOT_COMPARABLE);
        // With no release to offer the status value is FWSTATUS_UP_TO_DATE, but the sentence shown
        // is still that the version cannot be read. The status alone therefore does not tell what
        // the user sees, which is why the test compares the label as well.
        QTest::newRow("none offered") << "" << int(FWSTATUS_UP_TO_DATE);
    }

    void unreadableVersionIsSaid()
    {
        QFETCH(QString, offered);
        QFETCH(int, status);
        if (!offered.isEmpty())
            updateHost.offer(QStringLiteral("KV-518CT"), offered, { { FW_FILE_CONTROLLER_IMAGE, offered } });
        enclose(controllerEnclosure(QString()));
        FWInfoPage page;
        QSignalSpy icon(&page, &FWInfoPage::updateFWStatusIcon);
        _CONTROLLER_INFO info = controllerEnclosure(QString());
        page.slotDeviceChanged(info);
        QCOMPARE(int(page.status()), status);
        QCOMPARE(page.currentVersionLabel()->text(), QStringLiteral("--"));
        QCOMPARE(page.statusLabel()->text(),
                 QStringLiteral("The installed firmware version cannot be read."));
        QCOMPARE(page.automaticButton()->isEnabled(), !offered.isEmpty());
        // Even with a release on offer the icon stays off, because nothing shows that the release
        // is newer than what is installed.
        QVERIFY(!icon.last().first().toBool());
    }

    // A bridge chip whose version could not be read (its sg node out of the user's reach) is shown as
    // unknown, and the page says the version cannot be read rather than compare anything.
    void unreadBridgeVersionIsUnknown_data()
    {
        QTest::addColumn<QString>("jmb393");
        QTest::addColumn<QString>("shown");
        // One unread chip is enough to make the whole version unreadable: JMB393 is known here and
        // still shown, but the page does not compare on the strength of it. When both are unread
        // the chip names go as well and a single "--" is left.
        QTest::newRow("bridge chip unread") << "0.110-913"
                                            << "JMB393 0.110-913, JMS576 --";
        QTest::newRow("both unread") << ""
                                     << "--";
    }

    void unreadBridgeVersionIsUnknown()
    {
        QFETCH(QString, jmb393);
        QFETCH(QString, shown);
        _CONTROLLER_INFO info = SnapshotBuilder::kv73(QStringLiteral("B-1")).build();
        info.productId = 0x13;
        FakeEnclosurePtr fake = enclose(info);
        fake->firmware.setComponentVersions({ { FW_FILE_JMB393, jmb393 }, { FW_FILE_JMS576, QString() } });
        // The release lists versions for both chips, so the missing installed version is the one
        // thing that prevents a comparison here.
        updateHost.offer(QStringLiteral("KV-73"), QStringLiteral("1.2.0"),
                         { { FW_FILE_JMB393, QStringLiteral("1.05-102") },
                           { FW_FILE_JMS576, QStringLiteral("1.03.00.00") } });
        FWInfoPage page;
        page.slotDeviceChanged(info);
        QCOMPARE(page.currentVersionLabel()->text(), shown);
        QCOMPARE(page.statusLabel()->text(),
                 QStringLiteral("The installed firmware version cannot be read."));
        QCOMPARE(int(page.status()), int(FWSTATUS_NOT_COMPARABLE));
    }

    void unreachableServerSaysWhy_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("detail");
        QTest::newRow("no network") << int(UpdateServerProbe::Answer::NoNetwork)
                                    << "No network connection is available."
                                    << "Connect to the Internet";
        // The expected detail is the host name as the probe itself gives it, so the row follows a
        // change of that name.
        QTest::newRow("server not reached")
            << int(UpdateServerProbe::Answer::ServerUnreachable) << "The update server could not be reached."
            << UpdateServerProbe::serverHost();
    }

    void unreachableServerSaysWhy()
    {
        QFETCH(int, failure);
        QFETCH(QString, status);
        QFETCH(QString, detail);
        probe.reachable = false;
        probe.failure = UpdateServerProbe::Answer(failure);
        enclose(controllerEnclosure(QStringLiteral("1.0.0")));
        FWInfoPage page;
        _CONTROLLER_INFO info = controllerEnclosure(QStringLiteral("1.0.0"));
        page.slotDeviceChanged(info);
        // Both failures give the same status, and only the texts tell them apart. A test on the
        // status alone would miss a mix-up of the two reasons.
        QCOMPARE(int(page.status()), int(FWSTATUS_NO_NETWORK));
        QVERIFY2(page.statusLabel()->text().contains(status), qPrintable(page.statusLabel()->text()));
        QVERIFY2(page.detailLabel()->text().contains(detail), qPrintable(page.detailLabel()->text()));
        // The server may be back by now: the check can be asked for again from here.
        QVERIFY(page.checkAgainButton()->isVisibleTo(&page));
    }

    // A record handed over before the first scan is done must not be taken: the page keeps an
    // empty one, seen from product 0 and the "--" in place of the 1.0.0 that was passed in.
    void noEnclosuresYet()
    {
        api->setInitState(false);
        FWInfoPage page;
        _CONTROLLER_INFO info = controllerEnclosure(QStringLiteral("1.0.0"));
        page.slotDeviceChanged(info);
        QCOMPARE(int(page.status()), int(FWSTATUS_NO_INFO));
        QCOMPARE(std::uint16_t(page.record().productId), std::uint16_t(0));
        QCOMPARE(page.currentVersionLabel()->text(), QStringLiteral("--"));
    }

    // An update cut short by an unplug is said under its enclosure, and only while that enclosure is shown:
    // once every enclosure has left, the page keeps nothing of it until it is shown again.
    void unfinishedUpdateStandsOnlyWithItsEnclosure()
    {
        enclose(controllerEnclosure(QStringLiteral("1.0.0")));
        FWInfoPage page;
        _CONTROLLER_INFO info = controllerEnclosure(QStringLiteral("1.0.0"));
        page.slotDeviceChanged(info);
        // No flash runs here. The test reports the end of one to the page directly, while CT-1 is
        // shown, and then hands over the same record again so that the status is worked out
        // afresh.
        page.slotUpdateFinish(FirmwareResult::EnclosureLeft);
        page.slotDeviceChanged(info);
        QCOMPARE(int(page.status()), int(FWSTATUS_UPDATE_UNFINISHED));

        api->setInitState(false);
        page.slotClearInfo();
        QCOMPARE(int(page.status()), int(FWSTATUS_NO_INFO));
        QCOMPARE(page.currentVersionLabel()->text(), QStringLiteral("--"));
        QCOMPARE(std::uint16_t(page.record().productId), std::uint16_t(0));

        // The enclosure comes back under the same id with no new flash in between, so the
        // unfinished status can only come from what the page kept for it.
        api->setInitState(true);
        page.slotDeviceChanged(info);
        QCOMPARE(int(page.status()), int(FWSTATUS_UPDATE_UNFINISHED));
        QCOMPARE(page.currentVersionLabel()->text(), QStringLiteral("1.0.0"));
    }

    void lastFlashDecidesTheStatus_data()
    {
        QTest::addColumn<QList<int>>("outcomes"); ///< the flashes' ends, in order
        QTest::addColumn<int>("status");
        // The later flash, cut part way, may have overwritten what the earlier one wrote: a restart no
        // longer finishes that update, whatever the window still lists of it.
        QTest::newRow("finished, then cut")
            << QList<int> { 0, FirmwareResult::EnclosureLeft } << int(FWSTATUS_UPDATE_UNFINISHED);
        // A flash that ran to its end replaces the mark of the one cut before it, so what remains
        // is the restart.
        QTest::newRow("cut, then finished")
            << QList<int> { FirmwareResult::EnclosureLeft, 0 } << int(FWSTATUS_RESTART_NEEDED);
    }

    void lastFlashDecidesTheStatus()
    {
        QFETCH(QList<int>, outcomes);
        QFETCH(int, status);
        // A bridge enclosure is used because a finished flash leaves it waiting for a restart by
        // the user. A controller enclosure is restarted by the facade during the update and would
        // not end in FWSTATUS_RESTART_NEEDED.
        _CONTROLLER_INFO info = SnapshotBuilder::kv73(QStringLiteral("KV73-1")).build();
        enclose(info);
        FWInfoPage page;
        page.slotDeviceChanged(info);
        for (int code : outcomes)
            page.slotUpdateFinish(code);
        page.slotDeviceChanged(info);
        QCOMPARE(int(page.status()), status);
    }

    // Follows a local package from the file dialog to the version read back. No poller runs in
    // this test, so the wait condition itself rescans at every look, through the comma expression;
    // the facade needs such a rescan to find the restarted enclosure.
    void localPackageFlashesAndRereadsTheVersion()
    {
        FakeClock clock; // the restart wait of a controller enclosure
        FakeEnclosurePtr fake = enclose(controllerEnclosure(QStringLiteral("1.0.0")));
        const QString image = imageFile(QStringLiteral("KV-518CT_2.0.0.img"));
        // The package entry carries the version and no file; the image entry carries the file that
        // is to be flashed.
        fake->firmware.setPackage({ { FW_FILE_PACKAGE, { QStringLiteral("2.0.0"), QString() } },
                                    { FW_FILE_CONTROLLER_IMAGE, { QStringLiteral("2.0.0"), image } } });
        DialogAnswerer answers;
        answers.enqueueFile(image);

        FWInfoPage page;
        _CONTROLLER_INFO info = controllerEnclosure(QStringLiteral("1.0.0"));
        page.slotDeviceChanged(info);
        page.browseTriggered();
        QCOMPARE(page.pathField()->text(), image);
        QVERIFY(page.updateButton()->isEnabled());

        // Flashing a fake does not change its version, so the new one is set by hand. It is set
        // after the page has taken over 1.0.0, so that the recorded call can name both versions,
        // 1.0.0 and 2.0.0.
        fake->setFirmwareVersion(QStringLiteral("2.0.0"));
        page.updateButton()->click();
        // The enclosure restarts: the facade drops it and waits until a rescan finds it again.
        QTRY_VERIFY_WITH_TIMEOUT(
            (api->initializeAllControllerInfo(), updateHost.calls.contains(QStringLiteral("close(1,0)"))),
            20000);
        QCOMPARE(pageHost->progressRequests().size(), 1);
        QCOMPARE(fake->firmware.flashed().size(), 1);
        QCOMPARE(fake->firmware.flashed().first().updateType, RURIRER_FWUPDATE_CONTROLLER_IMAGE);
        QVERIFY(updateHost.calls.contains(QStringLiteral("versions(1.0.0,2.0.0)")));
        QCOMPARE(page.currentVersionLabel()->text(), QStringLiteral("2.0.0"));
        QVERIFY(page.pathField()->text().isEmpty());
        QVERIFY(!api->isHandleLocked());
    }

    void bridgeDowngradeNeedsTheWarning_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("declined") << false;
        QTest::newRow("confirmed") << true;
    }

    // One chip that would go back is enough for the warning: JMS576 is set as newer on the
    // enclosure, while nothing of the kind is set for JMB393. Declining must stop the whole
    // package, the harmless JMB393 part included.
    void bridgeDowngradeNeedsTheWarning()
    {
        QFETCH(bool, confirmed);
        _CONTROLLER_INFO info = SnapshotBuilder::kv73(QStringLiteral("KV73-1")).build();
        FakeEnclosurePtr fake = enclose(info);
        const QString raid = imageFile(QStringLiteral("393.bin"));
        const QString bridge = imageFile(QStringLiteral("576.bin"));
        const QString package = imageFile(QStringLiteral("KV-73_1.2.0.img"));
        fake->firmware.setPackage({ { FW_FILE_PACKAGE, { QStringLiteral("1.2.0"), QString() } },
                                    { FW_FILE_JMB393, { QStringLiteral("1.06-100"), raid } },
                                    { FW_FILE_JMS576, { QStringLiteral("1.00.04.00"), bridge } } });
        fake->firmware.setComparison(FW_FILE_JMS576, 1); // the installed bridge firmware is newer

        DialogAnswerer answers;
        answers.enqueueFile(package);
        QStringList presentedTitles;
        // Returns -1, which is neither Accepted nor Rejected, when the warning's OK button is not
        // in the state it should be in. OK may be enabled only by ticking the box, so it is looked
        // at before and after the click.
        answers.enqueue([confirmed](QDialog *dialog) {
            auto *warning = qobject_cast<FWUpdateRemind *>(dialog);
            if (!warning)
                return int(QDialog::Rejected);
            if (warning->okButton()->isEnabled())
                return -1; // must start disabled
            if (!confirmed)
                return int(QDialog::Rejected);
            warning->checkBox()->click();
            return warning->okButton()->isEnabled() ? int(QDialog::Accepted) : -1;
        });

        FWInfoPage page;
        page.slotDeviceChanged(info);
        page.browseTriggered();
        page.updateButton()->click();
        // Only the warning is counted; the file chosen through enqueueFile() is not among the
        // presented dialogs.
        QCOMPARE(answers.presented().size(), 1);
        if (!confirmed) {
            QCOMPARE(fake->callCount(QStringLiteral("firmwareUpdate")), 0);
            QVERIFY(pageHost->progressRequests().isEmpty());
            return;
        }
        // The flashing runs on a thread of its own, so its end has to be waited for and the lists
        // may be read only afterwards.
        QTRY_VERIFY(updateHost.calls.contains(QStringLiteral("close(1,0)")));
        const QList<_UPDATE_FW_FILE_INFO> flashed = fake->firmware.flashed();
        // Three entries were set and two are flashed, since the package entry names no file.
        // JMB393 must come before JMS576.
        QCOMPARE(flashed.size(), 2);
        QCOMPARE(flashed.at(0).updateType, RURIRER_FWUPDATE_JMB393);
        QCOMPARE(flashed.at(0).filePath, raid);
        QCOMPARE(flashed.at(1).updateType, RURIRER_FWUPDATE_JMS576);
        QVERIFY(updateHost.calls.contains(QStringLiteral("addUpdatedFWDevice(KV73-1,1.2.0)")));
        QCOMPARE(int(page.status()), int(FWSTATUS_RESTART_NEEDED));
    }

    void refusalsFlashNothing_data()
    {
        // Codes 0 to 3 go through a browsed local file, 4 and above through the automatic method.
        // An empty message means that no box may appear at all.
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        const QString file = QStringLiteral("KV-518CT_2.0.0.img");
        const QString unfit
            = QStringLiteral("The file name \"%1\" does not match the KV-518CT. Firmware files carry "
                             "the name of the model they are for; use the file under the name it "
                             "was published with.");
        QTest::newRow("name does not fit") << 0 << file << unfit.arg(file);
        // The user's file name is shown as it is, its markup too.
        const QString marked = QStringLiteral("<b>KV & <i>518CT.img"); // no "/": a file name
        QTest::newRow("name with markup does not fit") << 0 << marked << unfit.arg(marked);
        QTest::newRow("package unreadable") << 1 << file << "Failed to open the firmware file.";
        QTest::newRow("downgrade refused by the enclosure") << 2 << file << "Cannot downgrade firmware.";
        QTest::newRow("image missing") << 3 << file << "Failed to open the firmware file.";
        // A download that failed is told as such, with its own reason on a line of its own (here the
        // release gives no address at all), never as a file that could not be opened.
        QTest::newRow("automatic download failed") << 4 << file << "Failed to download file.";
        QTest::newRow("automatic download failed, saying why")
            << 6 << file
            << "Failed to download file.\nThe download address does not name a file this program can use.";
        QTest::newRow("automatic package is not the release") << 5 << file << "Failed to download file.";
        QTest::newRow("automatic download cancelled") << 7 << file << QString();
    }

    void refusalsFlashNothing()
    {
        QFETCH(int, refusal);
        QFETCH(QString, file);
        QFETCH(QString, message);
        FakeEnclosurePtr fake = enclose(controllerEnclosure(QStringLiteral("1.0.0")));
        const QString image = imageFile(file);
        // This path is never created, so the package names an image that is not there although the
        // package itself can be read.
        const QString missing = folder.filePath(QStringLiteral("gone.bin"));
        fake->firmware.setPackage(
            { { FW_FILE_PACKAGE, { QStringLiteral("2.0.0"), QString() } },
              { FW_FILE_CONTROLLER_IMAGE, { QStringLiteral("2.0.0"), refusal == 3 ? missing : image } } });
        fake->firmware.nameFits = refusal != 0;
        fake->firmware.packageReadable = refusal != 1;
        // The enclosure is newer and does not agree to go back. The refusal has to come before the
        // downgrade warning: no answer for that warning is queued, and okBox() would reject it
        // without keeping a text.
        if (refusal == 2) {
            fake->firmware.setComparison(FW_FILE_CONTROLLER_IMAGE, 1);
            fake->firmware.agreeDowngrade = false;
        }
        const bool automatic = refusal >= 4;
        if (automatic)
            updateHost.offer(QStringLiteral("KV-518CT"), QStringLiteral("2.1.0"),
                             { { FW_FILE_CONTROLLER_IMAGE, QStringLiteral("2.1.0") } });

        DialogAnswerer answers;
        QStringList texts;
        FWInfoPage page;
        _CONTROLLER_INFO info = controllerEnclosure(QStringLiteral("1.0.0"));
        page.slotDeviceChanged(info);
        if (automatic) {
            QVERIFY(page.automaticButton()->isChecked());
            // An earlier browsed file is never flashed by the automatic method.
            answers.enqueueFile(image);
            page.browseTriggered();
            // Chosen again after the browse, so that the click on update takes the automatic way
            // while a browsed path is still in the field.
            page.automaticButton()->click();
            if (refusal == 4) {
                answers.enqueueResult(QDialog::Rejected); // the download fails
            } else if (refusal == 6) {
                // Runs the real download dialog. It fails by itself, because the offered release
                // has no address, and so has a reason to give. The row with code 4 rejects the
                // dialog without running it and gets the plain message.
                answers.enqueue([](QDialog *download) { return download->exec(); });
            } else if (refusal == 7) {
                answers.enqueue([](QDialog *download) {
                    // The dialog's result is Rejected here as in the failing rows. The call to
                    // cancel() is the one difference, and it must be what keeps the page from
                    // reporting a failed download.
                    qobject_cast<DownloadAPP *>(download)->cancel();
                    return int(QDialog::Rejected);
                });
            } else {
                answers.enqueue([image](QDialog *) { return int(QDialog::Rejected); });
            }
        } else {
            answers.enqueueFile(image);
            page.browseTriggered();
        }
        // Queued last because answers are used in the order they were queued. After a cancelled
        // download it stays unused.
        answers.enqueue(okBox(&texts));
        page.updateButton()->click();
        // Comparing the whole list checks the number of boxes together with the text.
        QCOMPARE(texts, message.isEmpty() ? QStringList() : QStringList { message });
        QCOMPARE(fake->callCount(QStringLiteral("firmwareUpdate")), 0);
        QVERIFY(pageHost->progressRequests().isEmpty());
        QVERIFY(!updateHost.calls.contains(QStringLiteral("close(1,0)")));
    }

    // The download dialog is modal: when the page is handed another enclosure meanwhile,
    // nothing is flashed to either and the user is told.
    void enclosureSwitchedDuringTheDownloadFlashesNothing()
    {
        FakeEnclosurePtr fake = enclose(controllerEnclosure(QStringLiteral("1.0.0")));
        updateHost.offer(QStringLiteral("KV-518CT"), QStringLiteral("2.1.0"),
                         { { FW_FILE_CONTROLLER_IMAGE, QStringLiteral("2.1.0") } });
        FWInfoPage page;
        _CONTROLLER_INFO shown = controllerEnclosure(QStringLiteral("1.0.0"));
        page.slotDeviceChanged(shown);
        QVERIFY(page.automaticButton()->isChecked());
        // Same model and same version as the enclosure shown first, so the id is all that tells
        // the two apart. A check of model or version would let the update go on.
        _CONTROLLER_INFO other = controllerEnclosure(QStringLiteral("1.0.0"));
        RuriRer::setText(other.deviceId, sizeof other.deviceId, QStringLiteral("CT-2"));
        DialogAnswerer answers;
        // Switches the page while the click on update is still waiting for the dialog, then
        // reports the download as a success, so the switch is the only reason left to stop.
        answers.enqueue([&](QDialog *) {
            page.slotDeviceChanged(other);
            return int(QDialog::Accepted);
        });
        QVERIFY(updateSaysNothingWasDone(page, answers, *fake));
        QVERIFY(pageHost->progressRequests().isEmpty());
    }

    // An enclosure shown but not reachable at the click (just back, not registered again yet): its package
    // is not blamed, and nothing is flashed.
    void enclosureNotReachableAtTheClickBlamesNoPackage()
    {
        FakeEnclosurePtr fake = enclose(controllerEnclosure(QStringLiteral("1.0.0")));
        const QString image = imageFile(QStringLiteral("KV-518CT_2.0.0.img"));
        FWInfoPage page;
        _CONTROLLER_INFO info = controllerEnclosure(QStringLiteral("1.0.0"));
        page.slotDeviceChanged(info);
        DialogAnswerer answers;
        answers.enqueueFile(image);
        page.browseTriggered();
        // Done after the page has taken its record: the page goes on showing CT-1 while the
        // facade, after the rescan, no longer has it.
        family->setEnclosures({});
        api->initializeAllControllerInfo();
        QVERIFY(updateSaysNothingWasDone(page, answers, *fake));
    }

    // Uses one thread object for several runs: no list, a busy token, an unknown id. doUpdate()
    // sets up a run and start() begins it, and the result comes with UpdateFinish.
    void flashingThread()
    {
        FakeEnclosurePtr fake = enclose(controllerEnclosure(QStringLiteral("1.0.0")));
        FakeClock clock;
        FirmwareThread thread;
        QSignalSpy finished(&thread, &FirmwareThread::UpdateFinish);

        thread.doUpdate(nullptr, QStringLiteral("CT-1"));
        thread.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        // The signal comes just before the run ends, and start() on a running thread does nothing.
        QVERIFY(thread.wait(10000));
        // takeFirst() also empties the spy, so the next wait for a size of 1 is for the next run's
        // signal. Without a list the run ends with 19 and the enclosure is not called.
        QCOMPARE(finished.takeFirst().first().toInt(), 19);
        QCOMPARE(fake->callCount(QStringLiteral("firmwareUpdate")), 0);

        // It waits for the busy token, then flashes and gives it back.
        QVERIFY(api->lockHandle(true));
        // The thread is given the list's address, so the list stays in scope until the last run
        // has been waited for. The path need not exist, since the fake does not open it.
        QList<_UPDATE_FW_FILE_INFO> list { { QStringLiteral("/x"), RURIRER_FWUPDATE_CONTROLLER_IMAGE } };
        fake->firmwareResult = 7;
        thread.doUpdate(&list, QStringLiteral("CT-1"));
        thread.start();
        // Fake time slept is the sign that the thread is waiting for the token. Only then does a
        // call count of 0 show that it held back, not merely that it had not got that far.
        QTRY_VERIFY(clock.sleptMs() >= 50);
        QCOMPARE(fake->callCount(QStringLiteral("firmwareUpdate")), 0);
        api->lockHandle(false);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QVERIFY(thread.wait(10000));
        QCOMPARE(finished.takeFirst().first().toInt(), 7);
        QVERIFY(!api->isHandleLocked());

        // The fake is still set to return 7, so the -1 cannot come from it: an id the facade does
        // not know ends the run before an enclosure is reached.
        thread.doUpdate(&list, QStringLiteral("unknown"));
        thread.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QVERIFY(thread.wait(10000));
        QCOMPARE(finished.takeFirst().first().toInt(), -1);
    }

    void updateDialogForms_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("download");
        QTest::addColumn<QString>("dismiss");
        QTest::newRow("failed") << 1 << false << "Close";
        QTest::newRow("newer") << 2 << true << "Cancel";
        QTest::newRow("no update") << 3 << false << "Close";
        // 9 stands for a type outside 1 to 3. It has to give the plain form with Close and no
        // download button.
        QTest::newRow("other") << 9 << false << "Close";
    }

    void updateDialogForms()
    {
        QFETCH(int, type);
        QFETCH(bool, download);
        QFETCH(QString, dismiss);
        UpdateDialog dialog(type);
        // downloadButton() is null in the forms without a download, so it is compared here and
        // used below only when the row expects it.
        QCOMPARE(dialog.downloadButton() != nullptr, download);
        QCOMPARE(dialog.dismissButton()->text(), dismiss);
        dialog.setMessage(QStringLiteral("No update available."));
        QCOMPARE(dialog.messageText()->text(), QStringLiteral("No update available."));
        if (download) {
            dialog.downloadButton()->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
    }
};

// The moc output is included after this line because the Q_OBJECT class is declared in a .cpp file
// and its meta-object code needs the full class definition.
HALVDESK_TEST_MAIN(TestFirmwarePage)
#include "tst_firmware_page.moc"
