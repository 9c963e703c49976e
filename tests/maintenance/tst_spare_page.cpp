// The spare-disk page: role changes through its cards and menus, the apply
// question, the worker's calls and one event record per change.

#include "TestMain.h"

#include "FakeClock.h"
#include "FakeWidgetHost.h"
#include "MaintenanceFixture.h"
#include "PushButton.h"
#include "RuriRerSettings.h"
#include "SpareSettingPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTest>

using namespace halvdesk::test;

namespace {
// All eight disks are of one kind here, so 5, 6 and 7 are free and each could serve the group.
// Disk 3 is the group's dedicated spare and 4 the enclosure's.
_CONTROLLER_INFO snapshot()
{
    return SnapshotBuilder::kv518ct(QStringLiteral("ENC518"))
        .disks({ 0, 1, 2, 3, 4, 5, 6, 7 }, SnapshotBuilder::kHdd4TB)
        .group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 })
        .spare(3, 0)
        .spare(4)
        .build();
}

// The serial that ends a role action and keys the model's views.
QString portSerial(const _CONTROLLER_INFO &info, int port)
{
    return serialText(info.sataPorts[port].serial, sizeof info.sataPorts[port].serial);
}
} // namespace

// Each test has its own page, fed by slotDeviceChanged() and driven through triggerAction(), menus
// and buttons. Answers to dialogs are queued on the answerer before the click that raises them,
// because the click doesn't return until its dialogs are closed. What follows is checked at the
// fakes: device calls at the fixture's enclosure, event records and refreshes at the host.
class TestSparePage : public QObject
{
    Q_OBJECT

private:
    // Declared in the order they are created, so even without cleanup() the page would be
    // destroyed first and the clock last.
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<FakeWidgetHost> m_host;
    std::unique_ptr<DialogAnswerer> m_answerer;
    std::unique_ptr<MaintenanceFixture> m_fixture;
    std::unique_ptr<SpareSettingPage> m_page;
    _CONTROLLER_INFO m_info {};

    // The serial of the group in slot 0, used both as the page's filter and as the group field of
    // an action.
    QString group() const { return serialText(m_info.raidPorts[0].serial, 21); }
    // Hands the page the fixture's present record. A test that edits the fixture or the stored
    // settings calls it to make the page take notice.
    void refresh()
    {
        _CONTROLLER_INFO info = m_fixture->snapshot();
        m_page->slotDeviceChanged(info);
    }
    // Keeps the order of writing, so a comparison also checks that the removal is logged ahead of
    // the assignment.
    QList<uint> codes() const
    {
        QList<uint> list;
        for (const WrittenEvent &e : m_host->eventsWritten())
            list << e.code;
        return list;
    }

private slots:
    // The fakes come before the page, so it finds them in place from its first moment, and the
    // refresh gives every test a page already filled.
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        m_host = std::make_unique<FakeWidgetHost>();
        m_answerer = std::make_unique<DialogAnswerer>();
        m_info = snapshot();
        m_fixture = std::make_unique<MaintenanceFixture>(m_info);
        m_page = std::make_unique<SpareSettingPage>();
        refresh();
    }
    // The reverse of init(): the page goes first, while everything it may still use is alive.
    void cleanup()
    {
        m_page.reset();
        m_fixture.reset();
        m_answerer.reset();
        m_host.reset();
        m_clock.reset();
    }

    void showsTheRolesOfTheEnclosure()
    {
        // Entry 0 of the filter stands for all groups and entry 1 for the only group, whose number
        // is its slot plus one as long as none is stored.
        QCOMPARE(m_page->raidCombo()->count(), 2);
        QCOMPARE(m_page->raidCombo()->itemText(1), QStringLiteral("RAID Group 1"));
        QCOMPARE(m_page->raidBlocks().size(), 1);
        QCOMPARE(m_page->raidBlocks().first()->height(), 224); // header, dedicated spares or "none", members
        QVERIFY(m_page->availableBlock()->findChild<QWidget *>("card_5"));
        QVERIFY(m_page->enclosureBlock()->findChild<QWidget *>("card_4"));
        const QLabel *header = m_page->raidBlocks().first()->findChild<QLabel *>("raidHeader");
        QVERIFY(header->text().contains("RAID Group 1"));
        QVERIFY(header->text().contains("RAID 5"));
        // Nothing is pending after a plain refresh, so there is nothing to apply.
        QVERIFY(!m_page->applyButton()->isEnabled());
    }

    // The list runs down to the buttons at any page height, and the cards' buttons share one size.
    void listFillsThePageAndButtonsMatch()
    {
        m_page->resize(950, 700);
        m_page->show();
        // Sizes are read only once the window is up, as the layout has not settled before.
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        auto *list = m_page->findChild<QScrollArea *>();
        QWidget *buttons = m_page->applyButton()->parentWidget();
        // QRect::bottom() is the last row inside the rectangle, not the one after it: a list at y
        // 100 with height 400 has bottom 499, and buttons at 500 follow it without a gap.
        QCOMPARE(list->geometry().bottom() + 1, buttons->y());
        auto *remove = m_page->enclosureBlock()->findChild<Qcommon::PushButton *>("remove");
        auto *setAs = m_page->availableBlock()->findChild<Qcommon::PushButton *>("setAs");
        // A style sheet's font takes effect when the widget is polished. Without this the sizes
        // compared could be the defaults.
        remove->ensurePolished();
        setAs->ensurePolished();
        QCOMPARE(remove->font().pixelSize(), setAs->font().pixelSize());
        // Matching fonts could still leave a label cut off, so the button must also be as wide as
        // its text.
        QVERIFY(remove->width() >= remove->fontMetrics().horizontalAdvance(remove->text()));
    }

    // During a live resize the list is as high as the window leaves it; a window too low for a list
    // of at least 341 pixels gives it back to the page, which runs it down to the buttons.
    void liveResizeFitsTheListToTheWindow()
    {
        QWidget window;
        // The page takes the window's height from the host, so resizing this separate window
        // stands for the user dragging the real one.
        m_host->widget = &window;
        m_page->resize(950, 700);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        auto *list = m_page->findChild<QScrollArea *>();
        QWidget *buttons = m_page->applyButton()->parentWidget();
        // A low window always comes after a taller one, so each false step also proves that the
        // height fixed by the step before is let go. The step at 1100 has to be the first, since
        // the later fixed ones are measured against it.
        const struct
        {
            int windowHeight;
            bool fixed;
        } steps[] = { { 1100, true }, { 1300, true }, { 500, false }, { 900, true }, { 400, false } };
        int fixedAt1100 = 0;
        for (const auto &step : steps) {
            window.resize(1000, step.windowHeight);
            // A low step leaves the page 400 high. Setting it back to 700 and letting the layout
            // run gives each fixed step the same start, so that only the window's height differs.
            if (step.fixed) {
                m_page->resize(950, 700);
                QCoreApplication::processEvents();
            }
            m_page->mouseButtonPress();
            // Equal minimum and maximum are how a fixed height shows on a widget.
            QCOMPARE(list->minimumHeight() == list->maximumHeight(), step.fixed);
            if (step.windowHeight == 1100)
                fixedAt1100 = list->minimumHeight();
            if (step.fixed) {
                // The list follows the window pixel for pixel: 200 more at 1300 and 200 less at
                // 900.
                QCOMPARE(list->minimumHeight() - fixedAt1100, step.windowHeight - 1100);
            } else {
                // Not left at the height a taller window gave it.
                m_page->resize(950, 400);
                QCoreApplication::processEvents();
                QCOMPARE(list->geometry().bottom() + 1, buttons->y());
            }
        }
    }

    // The menu starts with the enclosure role, followed by the group that can take the disk. Other
    // tests trigger entry 0 and rely on that order.
    void setAsMenuOffersTheGroup()
    {
        auto *setAs
            = m_page->availableBlock()->findChild<QWidget *>("card_5")->findChild<Qcommon::PushButton *>(
                "setAs");
        QVERIFY(setAs->menu());
        QStringList entries;
        for (QAction *a : setAs->menu()->actions())
            entries << a->text();
        QCOMPARE(entries, (QStringList { "Enclosure Spare", "Dedicated: RAID Group 1" }));
        setAs->menu()->actions().at(0)->trigger();
        QVERIFY(m_page->applyButton()->isEnabled());
        // Apply is enabled at once, but the card may be moved only when the event loop runs again,
        // so this check is repeated for a while.
        QTRY_VERIFY(m_page->enclosureBlock()->findChild<QWidget *>("card_5"));
    }

    // A group whose stored number is not its slot + 1 has that number in the filter too.
    void filterNamesTheGroupByItsNumber()
    {
        // Another group took number 1 first.
        int number = 0;
        // "OTHER" holds number 1, so this group asks for 1 and is given 2. The refresh is needed
        // for the filter and the header to pick the number up, and both must agree.
        RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
        QVERIFY(settings->setRAIDGroupIndex(m_fixture->deviceId(), QStringLiteral("OTHER"), 1, nullptr));
        QVERIFY(settings->setRAIDGroupIndex(m_fixture->deviceId(), group(), 1, &number));
        QCOMPARE(number, 2);
        refresh();
        const QString name = QStringLiteral("RAID Group %1").arg(number);
        QCOMPARE(m_page->raidCombo()->itemText(1), name);
        QVERIFY(m_page->raidBlocks().first()->findChild<QLabel *>("raidHeader")->text().contains(name));
    }

    // Enclosure spares serve every group: a disk set as one under a group's filter stays in view.
    void enclosureSpareSetUnderAGroupFilterStaysInView()
    {
        // Entry 1 filters for the group. The enclosure block must be visible before the change and
        // also after the blocks are laid out anew for it.
        m_page->raidCombo()->setCurrentIndex(1);
        QVERIFY(!m_page->enclosureBlock()->isHidden());
        auto *setAs
            = m_page->availableBlock()->findChild<QWidget *>("card_5")->findChild<Qcommon::PushButton *>(
                "setAs");
        setAs->menu()->actions().at(0)->trigger();
        QTRY_VERIFY(m_page->enclosureBlock()->findChild<QWidget *>("card_5"));
        QVERIFY(!m_page->enclosureBlock()->isHidden());
    }

    void filterHidesOtherGroupsAndARefreshAppliesIt()
    {
        m_page->raidCombo()->setCurrentIndex(1);
        QVERIFY(!m_page->enclosureBlock()->isHidden());
        m_page->updateRAIDSN(QString());
        QVERIFY(!m_page->enclosureBlock()->isHidden());
        // The serial is handed over first and the selection checked after the refresh, the point
        // at which it must have taken hold.
        m_page->updateRAIDSN(group());
        refresh();
        QCOMPARE(m_page->selectedRaidSerial(), group());
        // The group vanished: the refresh falls back to all groups and shows the enclosure spares again.
        m_fixture->edit([](_CONTROLLER_INFO &info) { info.raidPorts[0].valid = 0; });
        refresh();
        QCOMPARE(m_page->raidCombo()->currentIndex(), 0);
        QVERIFY(!m_page->enclosureBlock()->isHidden());
    }

    void selectedGroupSurvivesARefreshOfTheSameEnclosureOnly()
    {
        // The refresh fills the filter again from the new record, so the selection has to be
        // carried across by the page.
        m_page->raidCombo()->setCurrentIndex(1);
        refresh();
        QCOMPARE(m_page->raidCombo()->currentIndex(), 1);
        // Another enclosure: back to all groups.
        _CONTROLLER_INFO other = SnapshotBuilder::kv518ct(QStringLiteral("ENC999"))
                                     .disks({ 0, 1 }, SnapshotBuilder::kHdd4TB)
                                     .group(0, RURIRER_RAIDTYPE_RAID1, { 0, 1 })
                                     .build();
        m_page->slotDeviceChanged(other);
        QCOMPARE(m_page->raidCombo()->currentIndex(), 0);
        QVERIFY(!m_page->enclosureBlock()->isHidden());
    }

    void answeringNoDiscardsTheChanges()
    {
        // List 4, action 3: take the role of enclosure spare from disk 4.
        m_page->triggerAction(QStringLiteral("4\t3\t") + portSerial(m_info, 4));
        // No drops the changes rather than keeping them for later: disk 4 is an enclosure spare
        // again and nothing has reached the device.
        answerBox(*m_answerer, QMessageBox::No);
        m_page->applyButton()->click();
        QVERIFY(m_page->model().pending().isEmpty());
        QVERIFY(!m_page->applyButton()->isEnabled());
        QVERIFY(m_page->model().enclosureView().contains(portSerial(m_info, 4)));
        QCOMPARE(m_fixture->enclosure->callCount("setSpareDisk"), 0);
    }

    // Apply's question names the enclosure the changes were chosen on.
    void questionNamesTheEnclosure()
    {
        m_page->triggerAction(QStringLiteral("4\t3\t") + portSerial(m_info, 4));
        // answerBox() adds the text of the box it answers to this list, so the wording can be
        // checked after the click.
        QStringList seen;
        answerBox(*m_answerer, QMessageBox::No, &seen);
        m_page->applyButton()->click();
        QCOMPARE(seen.size(), 1);
        QVERIFY2(seen.first().contains(QStringLiteral("spare disk settings to ") + m_fixture->deviceId()),
                 qPrintable(seen.first()));
    }

    void changesStayWithTheirEnclosure_data()
    {
        // Both rows drop the changes, but the user is told something different: the old enclosure
        // is either still there and merely not selected, or gone.
        QTest::addColumn<bool>("leaves");
        QTest::addColumn<QString>("said");
        QTest::newRow("another enclosure selected")
            << false << QStringLiteral("The new spare disk settings for ENC518 were not applied");
        QTest::newRow("the enclosure left") << true << QStringLiteral("ENC518 is no longer connected");
    }

    // Changes chosen on one enclosure are dropped, and the user told in one line, once the page is handed
    // another or the enclosure leaves: nothing is carried over, and Apply sends nothing to either.
    void changesStayWithTheirEnclosure()
    {
        QFETCH(bool, leaves);
        QFETCH(QString, said);
        m_page->triggerAction(QStringLiteral("4\t3\t") + portSerial(m_info, 4));
        // The first pending change ties the page to the enclosure it was chosen on. This claim
        // must be released once the changes are dropped.
        QCOMPARE(m_page->claim().deviceId(), m_fixture->deviceId());
        QStringList seen;
        answerBox(*m_answerer, QMessageBox::Ok, &seen);
        // The controller list is read again before the page gets the other record, so the loss is
        // already known when the page decides what to tell.
        if (leaves) {
            m_fixture->family.setEnclosures({});
            m_fixture->api->initializeAllControllerInfo();
        }
        // The same disks' serials on another enclosure: what was chosen would fit there too.
        _CONTROLLER_INFO other = snapshot();
        RuriRer::setText(other.deviceId, sizeof other.deviceId, QStringLiteral("ENC999"));
        m_page->slotDeviceChanged(other);
        QVERIFY(m_page->model().pending().isEmpty());
        QVERIFY(!m_page->applyButton()->isEnabled());
        QVERIFY(!m_page->claim().isHeld());
        // The message may come up only after slotDeviceChanged() has returned, so the test waits
        // for it.
        QTRY_COMPARE(seen.size(), 1);
        QVERIFY2(seen.first().contains(said), qPrintable(seen.first()));
        // This answer should find no question. If one did come up, the Yes would let the changes
        // through and the call count below would show it. Both ways to an apply are tried, the
        // button and saveSettingCheck().
        answerBox(*m_answerer, QMessageBox::Yes);
        m_page->applyButton()->click();
        m_page->saveSettingCheck();
        QCOMPARE(m_fixture->enclosure->callCount(QStringLiteral("setSpareDisk")), 0);
        QCOMPARE(seen.size(), 1);
        QVERIFY(m_host->eventsWritten().isEmpty());
    }

    void otherSubPageAsksNothing()
    {
        // With the query answering 3, saveSettingCheck() must raise no dialog and still drop the
        // pending change.
        m_page->setCurrentPageTypeQuery([] { return 3; });
        m_page->triggerAction(QStringLiteral("4\t3\t") + portSerial(m_info, 4));
        m_page->saveSettingCheck();
        QVERIFY(m_answerer->presented().isEmpty());
        QVERIFY(m_page->model().pending().isEmpty());
    }

    void applySendsCallsAndWritesOneRecordPerChange_data()
    {
        // The results are used up in call order, removal first. A failed removal doesn't stop the
        // assignment: the second row still logs 42.
        QTest::addColumn<QList<bool>>("results");
        QTest::addColumn<QList<uint>>("codes");
        // Enclosure spare 4 made dedicated: removal (39/41) then assignment (42/44).
        QTest::newRow("both succeed") << QList<bool> { true, true } << QList<uint> { 39, 42 };
        QTest::newRow("removal fails") << QList<bool> { false, true } << QList<uint> { 41, 42 };
        QTest::newRow("both fail") << QList<bool> { false, false } << QList<uint> { 41, 44 };
    }

    void applySendsCallsAndWritesOneRecordPerChange()
    {
        QFETCH(QList<bool>, results);
        m_fixture->enclosure->maintenance.queueResults("setSpareDisk", results);
        m_page->triggerAction(QStringLiteral("4\t3\t") + portSerial(m_info, 4));
        // The first action has made disk 4 available, so it can now be taken from list 5 and given
        // to the group. Two actions on one disk leave one pending change but lead to two calls.
        m_page->triggerAction(QStringLiteral("5\t4\t") + group() + QLatin1Char('\t') + portSerial(m_info, 4));
        // Holding the call keeps the worker busy until the waiting dialog is up; the answerer then
        // releases it. The answers are queued in the order the dialogs appear: the question, then
        // the wait.
        m_fixture->enclosure->maintenance.gate.hold("setSpareDisk");
        answerBox(*m_answerer, QMessageBox::Yes);
        answerWaitingReleasing(*m_answerer, m_fixture->enclosure->maintenance.gate);
        m_page->applyButton()->click();
        const QList<FakeSpareCall> calls = m_fixture->enclosure->maintenance.spareCalls();
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls.at(0).type, RURIRER_DISKTYPE_ENCLOSURE_SPARE);
        // The plan marks an enclosure call with slot -1, but the device gets 0 here and tells the
        // two kinds apart by the type.
        QCOMPARE(calls.at(0).raidIndex, quint8(0));
        QCOMPARE(calls.at(0).entries.first().action, quint8(2));
        // One entry is in use, and the seven behind it must arrive as zeroes, not as leftovers
        // that could be read as disks.
        QCOMPARE(calls.at(0).zeroedTail, 7);
        QCOMPARE(calls.at(1).type, RURIRER_DISKTYPE_DEDICATED_SPARE);
        QCOMPARE(calls.at(1).entries.first().action, quint8(1));
        QTEST(codes(), "codes");
        // The record of the assignment names the group's slot 0 and, as its extra value, the
        // disk's port 4.
        QCOMPARE(m_host->eventsWritten().at(1).slot, quint8(0));
        QCOMPARE(m_host->eventsWritten().at(1).extra, quint8(4));
        // One refresh for the whole apply, not one per call.
        QCOMPARE(m_host->callCount("refreshDeviceNoWaiting"), 1);
        const auto actions = m_host->closeActions();
        QCOMPARE(actions.size(), 2);
        // Checked in the failing rows too: the last close action must carry true whatever the
        // calls returned.
        QVERIFY(actions.last().first);
        QVERIFY(!m_page->applyButton()->isEnabled());
    }

    void refusalIsNoLostAnswer_data()
    {
        // For an enclosure assignment 40 is the code of a failure and 38 that of a success.
        QTest::addColumn<bool>("unanswered");
        QTest::addColumn<QList<uint>>("codes");
        QTest::addColumn<QString>("told");
        // Free disk 5 is made an enclosure spare, which another client has just done.
        QTest::newRow("refused") << false << QList<uint> { 40 } << "did not take the new spare disk settings";
        QTest::newRow("its answer lost") << true << QList<uint> { 38 } << "was lost on its way";
    }
    // A refused call is logged and told as refused, whatever role its disk holds by now; only one whose
    // answer was lost is read back and logged as it turned out.
    void refusalIsNoLostAnswer()
    {
        QFETCH(bool, unanswered);
        m_page->triggerAction(QStringLiteral("5\t4\t-1\t") + portSerial(m_info, 5));
        // The device now reports disk 5 with the state and role of spare 4. The page isn't
        // refreshed, so its change stays pending, and only a read-back after the call can discover
        // the role.
        _CONTROLLER_INFO given = m_fixture->snapshot();
        given.sataPorts[5].state = given.sataPorts[4].state;
        given.sataPorts[5].role = given.sataPorts[4].role;
        m_fixture->enclosure->setSnapshot(given);
        // The call returns false in both rows. The second queue alone decides whether that was a
        // refusal or an answer that never arrived.
        m_fixture->enclosure->maintenance.queueResults(QStringLiteral("setSpareDisk"), { false });
        m_fixture->enclosure->maintenance.queueResults(QStringLiteral("setSpareDiskUnanswered"),
                                                       { unanswered });
        QStringList seen;
        // The Yes is for the question and the Ok for the message that follows; only the message's
        // text is collected.
        answerBox(*m_answerer, QMessageBox::Yes);
        answerBox(*m_answerer, QMessageBox::Ok, &seen);
        m_page->applyButton()->click();
        // A lost answer is settled by reading the record back, not by sending the call a second
        // time.
        QCOMPARE(m_fixture->enclosure->maintenance.spareCalls().size(), 1);
        QTEST(codes(), "codes");
        QCOMPARE(seen.size(), 1);
        QFETCH(QString, told);
        QVERIFY2(seen.first().contains(told), qPrintable(seen.first()));
    }

    void undoneChangeSendsNothing()
    {
        const QString disk = portSerial(m_info, 5);
        m_page->triggerAction(QStringLiteral("5\t4\t-1\t") + disk);
        // The disk is free again but still has a pending entry, so Apply is enabled and asks its
        // question. The plan then finds free before and free after and makes no call.
        m_page->triggerAction(QStringLiteral("4\t3\t") + disk);
        answerBox(*m_answerer, QMessageBox::Yes);
        m_page->applyButton()->click();
        QCOMPARE(m_fixture->enclosure->callCount("setSpareDisk"), 0);
        QVERIFY(m_host->eventsWritten().isEmpty());
        QCOMPARE(m_answerer->presented().size(), 1); // the question only, no waiting dialog
    }

    void noEnclosureLeavesTheWidgets()
    {
        // With the api not initialised the refresh leaves the model without a device id, while the
        // group block built by init() stays on the page.
        m_fixture->api->setInitState(false);
        refresh();
        QVERIFY(m_page->model().deviceId().isEmpty());
        QCOMPARE(m_page->raidBlocks().size(), 1);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the generated moc code has to be included after
// it or the test won't link.
HALVDESK_TEST_MAIN(TestSparePage)
#include "tst_spare_page.moc"
