// The no-device page: its language menu empty and full, "Reload" against scripted
// poller flags, what it says of the disk-access service, and its menu entries as signals for the
// main window.

#include "FakeWidgetHost.h"
#include "NoDevicePage.h"
#include "PushButton.h"
#include "TestMain.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>

namespace {

QStringList actionTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (QAction *action : actions)
        texts << action->text();
    return texts;
}

QAction *findAction(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->menu()) {
            if (QAction *inner = findAction(action->menu(), text))
                return inner;
        } else if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

class TestNoDevicePage : public QObject
{
    Q_OBJECT

private slots:
    void emptyLanguageTableOffersEnglish()
    {
        FakeWidgetHost host;
        NoDevicePage page;
        const QList<QAction *> actions = page.languageGroup()->actions();
        QCOMPARE(actionTexts(actions), QStringList { QStringLiteral("English") });
        QVERIFY(actions.first()->isChecked());
        QCOMPARE(actions.first()->data().toString(), QStringLiteral("English"));
    }

    void fullLanguageTableIsSortedAndMarksTheCurrentOne()
    {
        FakeWidgetHost host;
        host.languages = { { QStringLiteral("Deutsch"), QStringLiteral("de_de") },
                           { QStringLiteral("English"), QStringLiteral("en_us") },
                           { QStringLiteral("Français"), QStringLiteral("fr_fr") } };
        host.currentLanguage = QStringLiteral("Français");
        NoDevicePage page;
        QStringList chosen;
        connect(&page, &NoDevicePage::languageChanged, this,
                [&](QAction *action) { chosen << action->data().toString(); });
        const QList<QAction *> actions = page.languageGroup()->actions();
        QCOMPARE(actionTexts(actions),
                 (QStringList { QStringLiteral("Deutsch"), QStringLiteral("English"),
                                QStringLiteral("Français") }));
        QVERIFY(actions.at(2)->isChecked());

        actions.at(0)->trigger();
        QCOMPARE(chosen, QStringList { QStringLiteral("Deutsch") });
        // The main window switched; the re-translation marks the new language.
        host.currentLanguage = QStringLiteral("Deutsch");
        page.updateLanguage();
        QVERIFY(actions.at(0)->isChecked());
        QVERIFY(!actions.at(2)->isChecked());
    }

    void reload_data()
    {
        QTest::addColumn<bool>("pendingAtOnce");
        QTest::addColumn<int>("runningAfterReads");
        QTest::addColumn<bool>("searching");
        QTest::newRow("rescan pending at once") << true << -1 << true;
        QTest::newRow("pass already running") << false << 0 << true;
        QTest::newRow("pass starts during the turns") << false << 2 << true;
        QTest::newRow("no sign of the poller") << false << -1 << false;
    }
    void reload()
    {
        QFETCH(bool, pendingAtOnce);
        QFETCH(int, runningAfterReads);
        QFETCH(bool, searching);
        FakeWidgetHost host;
        NoDevicePage page;
        int reads = 0;
        page.setPollerFlags([&] { return pendingAtOnce; },
                            [&] { return runningAfterReads >= 0 && reads++ >= runningAfterReads; });
        page.reloadButton()->click();

        QStringList expected { QStringLiteral("discoverCTDevice"), QStringLiteral("deviceChange(1)") };
        if (searching)
            expected << QStringLiteral("showWaitingDlg(3)");
        QCOMPARE(host.calls(), expected);
        QCOMPARE(page.reloadButton()->isEnabled(), !searching);

        page.updateDeviceFinished();
        QVERIFY(page.reloadButton()->isEnabled());
    }

    // What the page says of the disk-access service: the cable advice only where nothing is known of
    // the service keeping the enclosures away, nor of their being read.
    void serviceAdvice_data()
    {
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("start");
        const QString cables = QStringLiteral("Ensure that the external storage device");
        QTest::newRow("none") << int(NoDevicePage::ServiceProblem::None) << cables;
        QTest::newRow("in use") << int(NoDevicePage::ServiceProblem::InUse)
                                << "The Zelk Halvenor service is in use by another user's Zelk Halvenor";
        QTest::newRow("just becoming this window's")
            << int(NoDevicePage::ServiceProblem::Arriving) << "Reading the enclosures connected by USB...";
    }

    void serviceAdvice()
    {
        QFETCH(int, problem);
        QFETCH(QString, start);
        FakeWidgetHost host;
        NoDevicePage page;
        page.setServiceProblem(NoDevicePage::ServiceProblem(problem));
        QVERIFY2(page.adviceText().startsWith(start), qPrintable(page.adviceText()));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("adviceLabel"))->text(), page.adviceText());
    }

    void menuEntriesAreSignals()
    {
        FakeWidgetHost host;
        NoDevicePage page;
        QSignalSpy log(&page, &NoDevicePage::logRequested);
        QSignalSpy updates(&page, &NoDevicePage::checkForUpdateRequested);
        QSignalSpy about(&page, &NoDevicePage::aboutRequested);
        QSignalSpy license(&page, &NoDevicePage::licenseInfoRequested);
        QSignalSpy quickStart(&page, &NoDevicePage::quickStartRequested);
        QSignalSpy guide(&page, &NoDevicePage::userGuideRequested);
        QSignalSpy modeSwitch(&page, &NoDevicePage::modeSwitchRequested);
        QSignalSpy settings(&page, &NoDevicePage::settingsRequested);

        QCOMPARE(actionTexts(page.moreMenu()->actions()),
                 (QStringList { QStringLiteral("About"), QStringLiteral("Help"), QStringLiteral("Language"),
                                QStringLiteral("Settings") }));
        page.findChild<Qcommon::PushButton *>(QStringLiteral("logButton"))->click();
        for (const char *text :
             { "Check for Updates", "About Zelk Halvenor", "Open Source & Third Party Software",
               "Quick Start", "User Guide", "Mode Switch Positions", "Settings" }) {
            QString wanted = QString::fromUtf8(text);
            QAction *action = findAction(page.moreMenu(), wanted);
            if (!action) // menus show "&&" as "&"
                action = findAction(page.moreMenu(), wanted.replace(QLatin1Char('&'), QStringLiteral("&&")));
            QVERIFY2(action, text);
            action->trigger();
        }
        for (QSignalSpy *spy :
             { &log, &updates, &about, &license, &quickStart, &guide, &modeSwitch, &settings })
            QCOMPARE(spy->count(), 1);
        QCOMPARE(modeSwitch.at(0).at(0).value<ushort>(), ushort(0x13));
    }
};

HALVDESK_TEST_MAIN(TestNoDevicePage)
#include "tst_no_device_page.moc"
