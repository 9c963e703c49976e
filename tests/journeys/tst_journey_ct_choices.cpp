// Two controller enclosures: what the user chose for one never happens to the other. A page or dialog holding
// a choice for the first whose enclosure leaves drops it and says so as it leaves, and nothing reaches the
// second, which the page behind shows by then; and the numbers in the enclosures' names follow their names.
#include "TestMain.h"

#include "BuzzerSetting.h"
#include "CZELKRaidAPI.h"
#include "CheckBox.h"
#include "CreateRAID.h"
#include "DeviceNaming.h"
#include "DialogPresenter.h"
#include "DiskInfoPage.h"
#include "EnclosureRequests.h"
#include "FWInfoPage.h"
#include "FanSetting.h"
#include "FreezeWatch.h"
#include "JourneyApp.h"
#include "KavoToolTip3.h"
#include "LoopbackController.h"
#include "MainPage.h"
#include "PrioritySetting.h"
#include "PushButton.h"
#include "RURIRerMessageBox.h"
#include "RaidConfigPage.h"
#include "RaidPages.h"
#include "RaidScrubbing.h"
#include "ReplaceDisksOneByOneDlg.h"
#include "RuriRerDialog.h"
#include "SSDOverPrivision.h"
#include "SmartPollingSetting.h"
#include "SpareSettingPage.h"
#include "TempAlertSetting.h"
#include "TwoEnclosures.h"
#include "UpgradeRaid.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace halvdesk::test;
using EnclosureSimulation::EnclosureSim;

namespace {

/// The request that makes a disk an enclosure spare.
const QString kEnclosureSpare = QStringLiteral("raid_enable_global_spare");

/// Shows @p enclosure in the dashboard, its RAID page in front.
bool show(JourneyApp &app, const LoopbackController &enclosure)
{
    QComboBox *selector = app.mainPage()->deviceSelector();
    return app.reachedWhileWorking([&] {
        if (selectorItemOf(app, enclosure) < 0)
            return false;
        selector->setCurrentIndex(selectorItemOf(app, enclosure));
        app.mainPage()->tabButton(MainPage::PageRaid)->click();
        return app.mainPage()->getSelDeviceSN() == enclosure.serial() && raidPageShown(app);
    });
}

/// Shows the spare page of the enclosure the dashboard shows, @p enclosure, and chooses there to make the
/// disk in bay 3 an enclosure spare (not applied); null when that did not come to pass.
SpareSettingPage *pendingSpare(JourneyApp &app, const LoopbackController &enclosure)
{
    SpareSettingPage *spares = nullptr;
    QAction *toEnclosure = nullptr;
    const bool chosen = app.reachedWhileWorking([&] {
        app.mainPage()->tabButton(MainPage::PageSpare)->click();
        spares = qobject_cast<SpareSettingPage *>(app.mainPage()->subPage(MainPage::PageSpare));
        return spares && app.mainPage()->currentSubPage() == spares
            && spares->model().deviceId() == enclosure.serial()
            && (toEnclosure = spareChoice(spares, 3, QStringLiteral("Enclosure Spare")));
    });
    if (!chosen)
        return nullptr;
    toEnclosure->trigger();
    return spares->model().pending().isEmpty() ? nullptr : spares;
}

/// The rows after the first @p from that name @p enclosure by its id.
int rowsOf(JourneyApp &app, const LoopbackController &enclosure, int from)
{
    int rows = 0;
    for (const _EVENTLOG_DATA &row : app.loggedRows(from))
        rows += row.ControllerSN == enclosure.serial() ? 1 : 0;
    return rows;
}

/// Answers every box as its OK or Yes button does and keeps what each said, one line a box.
struct Told
{
    explicit Told(JourneyApp &app)
        : app(app)
    {
        app.answers().enqueue(answer());
    }
    DialogAnswerer::Answer answer()
    {
        return [this](QDialog *dialog) {
            app.answers().enqueue(answer());
            QStringList texts;
            const int result = JourneyApp::keepTexts(&texts)(dialog);
            if (auto *box = qobject_cast<MessageBoxBase *>(dialog))
                box->clickedButton = QMessageBox::Yes;
            texts.removeAll(QString());
            boxes << texts.join(QLatin1Char(' ')).simplified();
            return result;
        };
    }
    bool saying(const QString &text) const { return !boxes.filter(text).isEmpty(); }

    JourneyApp &app;
    QStringList boxes;
};

/// The words a choice whose enclosure, shown as @p name, left says.
QString leftWords(const QString &name)
{
    return name.toHtmlEscaped() + QStringLiteral(" is no longer connected, so nothing was changed.");
}

/// What the user has chosen for the first enclosure, opened in front of the window: a dialog made for it or a
/// page's choice. The test then takes the enclosure away.
struct Choice
{
    /// The dialog to present; null for a choice the page holds.
    std::function<std::unique_ptr<QDialog>(const _CONTROLLER_INFO &info)> dialog;
    /// For a page's choice: makes it (true when made) and, once the enclosure left, whether it is gone.
    std::function<bool(JourneyApp &app)> make;
    std::function<bool(JourneyApp &app)> dropped;
};

} // namespace

Q_DECLARE_METATYPE(Choice)

class TestJourneyCtChoices : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LoopbackController> m_first;
    std::unique_ptr<LoopbackController> m_second;
    std::unique_ptr<JourneyApp> m_app;
    QTemporaryDir m_folder;

    /// Brings the first enclosure back and waits until the window lists both again.
    bool bothListed()
    {
        m_first->setPlugged(true);
        return m_app->reachedWhileWorking([this] {
            return m_app->api()->isDeviceExisted(m_first->serial()) && m_app->showsDashboard(2)
                && selectorItemOf(*m_app, *m_first) >= 0;
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_first = mirroredEnclosure(0);
        m_second = mirroredEnclosure(1);
        m_app
            = std::make_unique<JourneyApp>(JourneyApp::controllerOptions({ m_first.get(), m_second.get() }));
        JOURNEY_VERIFY(*m_app, m_app->showsDashboard(2));
    }

    void cleanupTestCase()
    {
        m_app.reset();
        m_first.reset();
        m_second.reset();
    }

    // The first's spare page holds a change when the first's link goes: the page drops it and says so as the
    // first leaves; the second, shown then, is sent nothing and logs nothing, whatever the user clicks.
    void spareChangeStaysWithItsEnclosure()
    {
        FreezeWatch watch("the window waited with a spare change pending");
        JourneyApp &app = *m_app;
        QVERIFY(bothListed());
        QVERIFY(show(app, *m_first));
        const QString firstName = app.mainPage()->deviceSelector()->itemText(selectorItemOf(app, *m_first));
        SpareSettingPage *spares = pendingSpare(app, *m_first);
        QVERIFY(spares);
        QVERIFY(spares->applyButton()->isEnabled());

        Told told(app);
        const auto clear = qScopeGuard([&app] { app.answers().clearAnswers(); });
        const int sparesBefore = m_second->sim()->requestsTo(kEnclosureSpare).size();
        const int rowsBefore = app.loggedRows().size();
        m_first->setPlugged(false);
        // Told as it leaves, before anyone clicks Apply.
        JOURNEY_VERIFY(app, told.saying(leftWords(firstName)));
        JOURNEY_VERIFY(app,
                       spares->model().deviceId() == m_second->serial()
                           && app.mainPage()->currentSubPage() == spares);
        QVERIFY(spares->model().pending().isEmpty());
        QVERIFY(!spares->claim().isHeld());
        // A user who clicks Apply now, and says Yes to whatever is asked, changes nothing on the second.
        spares->applyButton()->click();
        spares->saveSettingCheck();
        QVERIFY(twoMorePasses(*m_second));
        QCOMPARE(m_second->sim()->requestsTo(kEnclosureSpare).size(), sparesBefore);
        QCOMPARE(rowsOf(app, *m_second, rowsBefore), 0);
        QCOMPARE(told.boxes.filter(leftWords(firstName)).size(), 1);
        QVERIFY(bothListed());
    }

    void arrivalWithOrWithoutAChoice_data()
    {
        QTest::addColumn<bool>("pending");
        QTest::newRow("a spare change pending") << true;
        QTest::newRow("nothing pending") << false;
    }

    // The second is shown when the first, which needs attention (free disks), leaves and comes back. With a
    // change pending on the second's spare page, the selection stays where the user put it, the change stays
    // pending, and nothing is told of it; with nothing pending, the first is selected as it arrives.
    void arrivalWithOrWithoutAChoice()
    {
        QFETCH(bool, pending);
        FreezeWatch watch("the window waited with a spare change pending");
        JourneyApp &app = *m_app;
        QVERIFY(bothListed());
        QVERIFY(show(app, *m_second));
        SpareSettingPage *spares = pending ? pendingSpare(app, *m_second) : nullptr;
        QVERIFY(spares || !pending);

        Told told(app);
        const auto clear = qScopeGuard([&app] { app.answers().clearAnswers(); });
        const auto kept = [&] {
            return app.mainPage()->getSelDeviceSN() == m_second->serial()
                && (!pending
                    || (app.mainPage()->currentSubPage() == spares
                        && spares->model().deviceId() == m_second->serial()
                        && !spares->model().pending().isEmpty()
                        && spares->claim().deviceId() == m_second->serial()));
        };
        m_first->setPlugged(false);
        JOURNEY_VERIFY(app, selectorItemOf(app, *m_first) < 0 && app.showsDashboard(1));
        QVERIFY(twoMorePasses(*m_second));
        QVERIFY(kept());
        QVERIFY(bothListed());
        QVERIFY(twoMorePasses(*m_first));
        QVERIFY(twoMorePasses(*m_second));
        if (pending)
            QVERIFY2(kept(), qPrintable(app.mainPage()->getSelDeviceSN()));
        else
            QCOMPARE(app.mainPage()->getSelDeviceSN(), m_first->serial());
        QVERIFY2(told.boxes.isEmpty(), qPrintable(told.boxes.join(QStringLiteral(" | "))));
        QCOMPARE(m_second->sim()->requestsTo(kEnclosureSpare).size(), 0);
        if (!pending)
            return;
        // The change is the user's to drop.
        spares->cancelButton()->click();
        QVERIFY(spares->model().pending().isEmpty());
    }

    // The first's information pop-up is open when its link goes: it closes, and its fan-mode link, clicked as
    // it goes, opens nothing for the enclosure gone.
    void infoPopupClosesWithItsEnclosure()
    {
        FreezeWatch watch("the window waited with an information pop-up open");
        JourneyApp &app = *m_app;
        QVERIFY(bothListed());
        QVERIFY(show(app, *m_first));
        auto *popup = app.window()->findChild<KavoToolTip3 *>();
        QVERIFY(popup);
        JOURNEY_VERIFY(app,
                       (QMetaObject::invokeMethod(app.mainPage(), "showDevicenfo"), popup->isVisible())
                           && popup->rowText(KavoToolTip3::Serial) == m_first->serial()
                           && popup->rowVisible(KavoToolTip3::FanMode));
        Told told(app);
        const auto clear = qScopeGuard([&app] { app.answers().clearAnswers(); });
        m_first->setPlugged(false);
        JOURNEY_VERIFY(app, !popup->isVisible());
        QMetaObject::invokeMethod(popup, "showFANSpeedSetting");
        QVERIFY(twoMorePasses(*m_second));
        QVERIFY(!popup->isVisible());
        QVERIFY2(told.boxes.isEmpty(), qPrintable(told.boxes.join(QStringLiteral(" | "))));
        QVERIFY(bothListed());
    }

    void choiceWhoseEnclosureLeavesSaysSo_data()
    {
        QTest::addColumn<Choice>("choice");
        const auto dialog = [](auto make) {
            Choice choice;
            choice.dialog = make;
            return choice;
        };
        const auto id = [](const _CONTROLLER_INFO &info) { return QString::fromLatin1(info.deviceId); };
        const auto group = [](const _CONTROLLER_INFO &info) {
            return RuriRer::textOf(info.raidPorts[0].serial, sizeof info.raidPorts[0].serial).trimmed();
        };
        QTest::newRow("resync priority") << dialog([=](const _CONTROLLER_INFO &info) {
            return std::make_unique<PrioritySetting>(id(info), group(info), 3);
        });
        QTest::newRow("rename") << dialog(
            [=](const _CONTROLLER_INFO &info) { return std::make_unique<DeviceNaming>(id(info)); });
        QTest::newRow("warning temperature") << dialog(
            [=](const _CONTROLLER_INFO &info) { return std::make_unique<TempAlertSetting>(id(info)); });
        QTest::newRow("fan mode") << dialog([=](const _CONTROLLER_INFO &info) {
            return std::make_unique<FanSetting>(id(info), RURIRER_FAN_MODE_AUTO);
        });
        QTest::newRow("audio alert") << dialog(
            [=](const _CONTROLLER_INFO &info) { return std::make_unique<BuzzerSetting>(id(info)); });
        QTest::newRow("S.M.A.R.T. polling") << dialog([=](const _CONTROLLER_INFO &info) {
            return std::make_unique<SmartPollingSetting>(id(info), 5u);
        });
        QTest::newRow("scrubbing schedule") << dialog([](const _CONTROLLER_INFO &info) {
            _CONTROLLER_INFO copy = info;
            return std::make_unique<RaidScrubbing>(&copy);
        });
        QTest::newRow("over-provisioning") << dialog([](const _CONTROLLER_INFO &info) {
            _CONTROLLER_INFO copy = info;
            return std::make_unique<SSDOverPrivision>(STORAGE_TYPE_RAID, 0, &copy);
        });
        QTest::newRow("expansion and migration") << dialog([](const _CONTROLLER_INFO &info) {
            _CONTROLLER_INFO copy = info;
            return std::make_unique<UpgradeRaid>(0, &copy);
        });
        QTest::newRow("replace one by one") << dialog([](const _CONTROLLER_INFO &info) {
            _CONTROLLER_INFO copy = info;
            return std::make_unique<ReplaceDisksOneByOneDlg>(0, &copy);
        });
        QTest::newRow("RAID creation")
            << dialog([](const _CONTROLLER_INFO &info) { return std::make_unique<CreateRAID>(info); });

        // The removal's question stays open while the user reads it.
        Choice removal;
        removal.make = [](JourneyApp &app) {
            return chooseRaidAction(raidPageShown(app), 0, QStringLiteral("Remove RAID Group"));
        };
        QTest::newRow("RAID removal's question") << removal;
        // A disk's bad-block scan, asked from the first's disk page.
        Choice scan;
        scan.make = [](JourneyApp &app) {
            app.mainPage()->tabButton(MainPage::PageDisk)->click();
            auto *page = qobject_cast<DiskInfoPage *>(app.mainPage()->subPage(MainPage::PageDisk));
            QMenu *menu = nullptr;
            const bool shown = page && app.reachedWhileWorking([&] {
                QWidget *cell = page->fullTable()->cellWidget(0, 5);
                menu = cell ? cell->findChild<QMenu *>() : nullptr;
                return app.mainPage()->currentSubPage() == page && menu && !menu->actions().isEmpty();
            });
            if (shown)
                menu->actions().first()->trigger();
            return shown;
        };
        QTest::newRow("bad-block scan's question") << scan;

        // A firmware package chosen on the first's firmware page.
        Choice firmware;
        firmware.make = [this](JourneyApp &app) {
            app.mainPage()->tabButton(MainPage::PageFirmware)->click();
            auto *page = qobject_cast<FWInfoPage *>(app.mainPage()->subPage(MainPage::PageFirmware));
            const QString path = m_folder.filePath(QStringLiteral("KV-518CT_5.2.0.2402.img"));
            QFile image(path);
            if (!page || !image.open(QIODevice::WriteOnly))
                return false;
            image.write(EnclosureSim::firmwareImage("KV-518CT", "5.2.0", "2402"));
            image.close();
            page->localFileButton()->click();
            app.answers().enqueueFile(path);
            page->browseButton()->click();
            return page->pathField()->text() == path;
        };
        firmware.dropped = [](JourneyApp &app) {
            auto *page = qobject_cast<FWInfoPage *>(app.mainPage()->subPage(MainPage::PageFirmware));
            return page && page->pathField()->text().isEmpty();
        };
        QTest::newRow("firmware page's chosen file") << firmware;
    }

    // Whatever the user opened or chose for the first is dropped as the first leaves, with the words that it
    // left and nothing was changed: a dialog or question closes, a page's choice goes. Nothing reaches the
    // second, which the page behind shows by then.
    void choiceWhoseEnclosureLeavesSaysSo()
    {
        QFETCH(Choice, choice);
        FreezeWatch watch("the window waited with a choice open");
        JourneyApp &app = *m_app;
        QVERIFY(bothListed());
        QVERIFY(show(app, *m_first));
        const QString firstName = app.mainPage()->deviceSelector()->itemText(selectorItemOf(app, *m_first));
        const int rowsBefore = app.loggedRows().size();
        const int secondBefore = m_second->sim()->requests().size();
        QStringList secondKeys;
        for (const auto &request : m_second->sim()->requests())
            secondKeys << request.key();

        bool closed = false;
        bool gone = false;
        const auto leaveWhileOpen = [&](QDialog *open) {
            const QMetaObject::Connection finished
                = QObject::connect(open, &QDialog::finished, [&closed] { closed = true; });
            m_first->setPlugged(false);
            gone = app.reachedWhileWorking([&] { return closed; });
            QObject::disconnect(finished);
            return open->result();
        };
        std::unique_ptr<Told> told;
        // The answers left capture this case's state.
        const auto clear = qScopeGuard([&app] { app.answers().clearAnswers(); });
        if (choice.dialog) {
            _CONTROLLER_INFO info {};
            QVERIFY(app.api()->getControllerInfo(m_first->serial(), info));
            std::unique_ptr<QDialog> dialog = choice.dialog(info);
            app.answers().clearAnswers();
            app.answers().enqueue(leaveWhileOpen);
            told = std::make_unique<Told>(app);
            Qcommon::DialogPresenter::exec(dialog.get());
            QVERIFY2(gone, "the dialog stayed open after its enclosure left");
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
        } else if (!choice.dropped) {
            // A question: it closes.
            app.answers().clearAnswers();
            app.answers().enqueue(leaveWhileOpen);
            told = std::make_unique<Told>(app);
            QVERIFY(choice.make(app));
            QVERIFY2(app.reachedWhileWorking([&] { return closed; }), "the question stayed open");
        } else {
            told = std::make_unique<Told>(app);
            QVERIFY(choice.make(app));
            m_first->setPlugged(false);
            JOURNEY_VERIFY(app, choice.dropped(app));
        }
        JOURNEY_VERIFY2(app, told->saying(leftWords(firstName)), told->boxes.join(" | "));
        JOURNEY_VERIFY(app, app.mainPage()->getSelDeviceSN() == m_second->serial());
        QVERIFY(twoMorePasses(*m_second));
        // Only the kinds of request the window's reading made before reached the second; nothing was logged.
        const auto after = m_second->sim()->requests();
        for (int i = secondBefore; i < after.size(); ++i)
            QVERIFY2(secondKeys.contains(after.at(i).key()), qPrintable(after.at(i).key()));
        QCOMPARE(rowsOf(app, *m_second, rowsBefore), 0);
        QCOMPARE(told->boxes.filter(leftWords(firstName)).size(), 1);
        QVERIFY(bothListed());
    }

    void numbersFollowNames_data()
    {
        QTest::addColumn<bool>("renamedHere");
        QTest::newRow("renamed at the enclosure") << false;
        QTest::newRow("renamed in the window") << true;
    }

    // Named alike at the enclosures, the two are told apart by their numbers; once the first takes another
    // name (at the enclosure, or through the window's Rename), the second no longer carries a number it does
    // not need, in the selector and wherever the window names it.
    void numbersFollowNames()
    {
        QFETCH(bool, renamedHere);
        JourneyApp &app = *m_app;
        QVERIFY(bothListed());
        const QString same = QStringLiteral("SAME");
        const QString other = QStringLiteral("Desk-A");
        const auto restore = qScopeGuard([this] {
            tell(*m_first, { { QStringLiteral("name"), m_first->name() } });
            tell(*m_second, { { QStringLiteral("name"), m_second->name() } });
        });
        QVERIFY(tell(*m_first, { { QStringLiteral("name"), same } }));
        QVERIFY(tell(*m_second, { { QStringLiteral("name"), same } }));
        const auto shown = [&app] {
            QStringList names;
            const QComboBox *selector = app.mainPage()->deviceSelector();
            for (int i = 0; i < selector->count(); ++i)
                names << selector->itemText(i);
            names.sort();
            return names;
        };
        JOURNEY_COMPARE(app, shown(), QStringList({ same + " #1", same + " #2" }));
        // The one numbered 1 takes another name: the other's "#2" is then a number it does not need.
        LoopbackController *renamed
            = app.window()->getDeviceName(m_first->serial()) == same + " #1" ? m_first.get() : m_second.get();
        LoopbackController *kept = renamed == m_first.get() ? m_second.get() : m_first.get();
        if (renamedHere) {
            QComboBox *selector = app.mainPage()->deviceSelector();
            JOURNEY_VERIFY(app,
                           (selector->setCurrentIndex(selector->findText(same + " #1")),
                            app.mainPage()->getSelDeviceSN() == renamed->serial()));
            const auto clear = qScopeGuard([&app] { app.answers().clearAnswers(); });
            app.answers().enqueue([&other](QDialog *dialog) {
                auto *naming = qobject_cast<DeviceNaming *>(dialog);
                if (!naming)
                    return int(QDialog::Rejected);
                naming->nameField()->setText(other);
                naming->applyClicked();
                return naming->result();
            });
            QAction *rename = nullptr;
            for (QAction *action : app.mainPage()->actionMenu()->actions())
                rename = action->text() == QStringLiteral("Rename") ? action : rename;
            QVERIFY(rename);
            rename->trigger();
        } else {
            QVERIFY(tell(*renamed, { { QStringLiteral("name"), other } }));
        }
        QStringList apart { same + " #1", other + " #1" };
        apart.sort();
        JOURNEY_COMPARE(app, shown(), apart);
        QCOMPARE(app.window()->getDeviceName(kept->serial()), same + " #1");
        QCOMPARE(app.window()->getDeviceName(renamed->serial()), other + " #1");
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtChoices)
#include "tst_journey_ct_choices.moc"
