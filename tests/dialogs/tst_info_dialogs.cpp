// Settings, the mode-switch help, the quick start guide and splash, About and the
// notices viewer, offscreen with temporary settings.

#include "DesktopLauncher.h"
#include "DialogAnswerer.h"
#include "FWSwitch.h"
#include "FakeWidgetHost.h"
#include "LabelHyperLink.h"
#include "PushButton.h"
#include "RuriRerSettings.h"
#include "SettingsDialog.h"
#include "TestMain.h"
#include "TextLabel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>

using halvdesk::test::DialogAnswerer;

namespace {

/// Records the pages opened instead of starting a browser.
class RecordingLauncher : public Qcommon::DesktopLauncher
{
public:
    RecordingLauncher() { setInstance(this); }
    ~RecordingLauncher() override { setInstance(nullptr); }
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return true;
    }
    QList<QUrl> opened;
};

RuriRerSettingsBase *settings()
{
    return RuriRerSettings::getInstance();
}

Qcommon::PushButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<Qcommon::PushButton *>(QLatin1String(name));
}

} // namespace

class TestInfoDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        settings()->remove(QStringLiteral("Settings"), Qcommon::Settings::TypeGroup);
        settings()->region = 0;
        settings()->checkforUpdate = -1;
    }

    // ---------------------------------------------------------------- settings
    void firstRunStoresTheRegionAsShown()
    {
        FakeWidgetHost host;
        Settings dialog(false);
        QCOMPARE(dialog.regionList()->currentText(), QStringLiteral("Global"));
        QVERIFY(button(&dialog, "applyButton")->isEnabled());
        QVERIFY(!button(&dialog, "cancelButton"));
        QVERIFY(dialog.updateCheckBox()->isChecked()); // never chosen counts as on
        button(&dialog, "applyButton")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(settings()->region, 1);
        QCOMPARE(settings()->value(QStringLiteral("Settings/Region")).toInt(), 1);
        QCOMPARE(settings()->checkforUpdate, -1); // the switch stays unchosen
        QVERIFY(host.calls().isEmpty());
    }

    void normalModeWaitsForAChange()
    {
        FakeWidgetHost host;
        settings()->setRegion(2);
        Settings dialog(true);
        QCOMPARE(dialog.regionList()->currentText(), QStringLiteral("China"));
        QVERIFY(!button(&dialog, "applyButton")->isEnabled());
        QVERIFY(button(&dialog, "cancelButton"));
        dialog.regionList()->setCurrentIndex(0);
        dialog.regionList()->setCurrentIndex(1); // back again: stays enabled
        QVERIFY(button(&dialog, "applyButton")->isEnabled());
        button(&dialog, "applyButton")->click();
        QCOMPARE(settings()->region, 2);
        QVERIFY(host.calls().isEmpty());
    }

    void switchingChecks_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("switched on runs both checks") << 0
                                                      << QStringList{ "resetLatestFWVersion", "restartUpdateChecks" };
        QTest::newRow("switched off runs nothing") << 1 << QStringList{};
    }
    void switchingChecks()
    {
        QFETCH(int, stored);
        QFETCH(QStringList, calls);
        FakeWidgetHost host;
        settings()->setRegion(1);
        settings()->setCheckforUpdate(stored != 0);
        Settings dialog(true);
        QCOMPARE(dialog.updateCheckBox()->isChecked(), stored != 0);
        dialog.updateCheckBox()->click();
        QVERIFY(button(&dialog, "applyButton")->isEnabled());
        button(&dialog, "applyButton")->click();
        QCOMPARE(settings()->checkforUpdate, stored ? 0 : 1);
        QCOMPARE(settings()->value(QStringLiteral("Settings/EnableCheckforUpdate")).toBool(), stored == 0);
        QCOMPARE(host.calls(), calls);
    }

    void unknownRegionShowsGlobalAndLinkOpensThePage()
    {
        RecordingLauncher launcher;
        settings()->region = 7;
        Settings dialog(true);
        QCOMPARE(dialog.regionList()->currentText(), QStringLiteral("Global"));
        emit dialog.regionLink()->clicked();
        QCOMPARE(launcher.opened.size(), 1);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(1, 1));
        QVERIFY(static_cast<QObject &>(dialog).eventFilter(dialog.regionLink(), &menu));
    }

    // ---------------------------------------------------------------- mode switch
    void modeSwitchPreselects_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("remembered");
        QTest::newRow("KV-73R") << 0x14 << ":/images/hw_switch_kv73r.bmp" << 3;
        QTest::newRow("KV-73 second version") << 0xE014 << ":/images/hw_switch_kv73.bmp" << 2;
        QTest::newRow("KV-71") << 0x12 << ":/images/hw_switch_kv71.bmp" << 1;
        QTest::newRow("controller enclosure") << 0x201 << "" << -1;
        QTest::newRow("drive adapter") << 0x100 << "" << -1;
        QTest::newRow("no device") << 0 << "" << -1;
    }
    void modeSwitchPreselects()
    {
        QFETCH(int, product);
        QFETCH(QString, shown);
        QFETCH(int, remembered);
        FWSwitch dialog { ushort(product) };
        QCOMPARE(dialog.shownPicture(), shown);
        QCOMPARE(dialog.rememberedRow(), remembered);
        QCOMPARE(dialog.modelList()->currentIndex(), qMax(0, remembered));
        QCOMPARE(dialog.pictureFrame()->getWidth() > 0, !shown.isEmpty());
        QCOMPARE(dialog.width(), 800);
    }

    void modeSwitchHeaderRowReturnsToTheModel()
    {
        FWSwitch dialog(0x13);
        QCOMPARE(dialog.modelList()->itemText(0), QStringLiteral("KV Series"));
        dialog.modelList()->setCurrentIndex(1);
        QCOMPARE(dialog.shownPicture(), QStringLiteral(":/images/hw_switch_kv71.bmp"));
        dialog.modelList()->setCurrentIndex(0);
        QCOMPARE(dialog.modelList()->currentIndex(), 1);
        QCOMPARE(dialog.shownPicture(), QStringLiteral(":/images/hw_switch_kv71.bmp"));
        QVERIFY(WordWrapSwitchItemDelegate::record(dialog.modelList()->model()->index(1, 0))->shown);
        QVERIFY(!WordWrapSwitchItemDelegate::record(dialog.modelList()->model()->index(2, 0))->shown);
    }

    void modeSwitchHeaderRowWithNothingShown()
    {
        FWSwitch dialog(0);
        dialog.modelList()->setCurrentIndex(0);
        QCOMPARE(dialog.shownPicture(), QString());
        QCOMPARE(dialog.modelList()->currentIndex(), 0);
    }
};

HALVDESK_TEST_MAIN(TestInfoDialogs)
#include "tst_info_dialogs.moc"
