// Settings, the mode-switch help, the quick start guide and splash, About and the
// notices viewer, offscreen with temporary settings.

#include "About.h"
#include "DesktopLauncher.h"
#include "DialogAnswerer.h"
#include "FWSwitch.h"
#include "FakeWidgetHost.h"
#include "LabelHyperLink.h"
#include "LicenseInfo.h"
#include "PushButton.h"
#include "QuickStartWizard.h"
#include "RURIRerMessageBox.h"
#include "RuriRerSettings.h"
#include "SettingsDialog.h"
#include "Splash.h"
#include "TestMain.h"
#include "TextLabel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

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

    // Every region in the open list starts at the same indent, the current one too.
    void regionEntriesShareOneIndent()
    {
        FakeWidgetHost host;
        Settings dialog(false);
        dialog.show();
        QComboBox *regions = dialog.regionList();
        regions->showPopup();
        QAbstractItemView *view = regions->view();
        QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), 5000);
        const QImage image = view->viewport()->grab().toImage();
        QList<int> starts;
        for (int row = 0; row < regions->count(); ++row) {
            const QRect rect = view->visualRect(regions->model()->index(row, 0));
            int start = -1;
            for (int x = rect.left(); x <= rect.right() && start < 0; ++x) {
                for (int y = rect.top(); y <= rect.bottom(); ++y) {
                    if (qGray(image.pixel(x, y)) > 0xB0) { // white text on a dark entry
                        start = x;
                        break;
                    }
                }
            }
            starts << start;
        }
        regions->hidePopup();
        QVERIFY2(starts.size() >= 2 && starts.first() >= 0, qPrintable(QString::number(starts.size())));
        for (int start : starts)
            QVERIFY2(qAbs(start - starts.first()) <= 1,
                     qPrintable(QStringLiteral("text starts at %1 and %2").arg(starts.first()).arg(start)));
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
        QTest::newRow("switched on runs both checks")
            << 0 << QStringList { "resetLatestFWVersion", "restartUpdateChecks" };
        QTest::newRow("switched off runs nothing") << 1 << QStringList {};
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
        // Without a mode switch of its own the dialog opens on the KV-73's, never empty.
        QTest::newRow("controller enclosure") << 0x201 << ":/images/hw_switch_kv73.bmp" << 2;
        QTest::newRow("drive adapter") << 0x100 << ":/images/hw_switch_kv73.bmp" << 2;
        QTest::newRow("no device") << 0 << ":/images/hw_switch_kv73.bmp" << 2;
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

    // ---------------------------------------------------------------- quick start
    void wizardButtonsPerPage()
    {
        QuickStartWizard wizard(false);
        wizard.show();
        const auto visible = [&] {
            QStringList names;
            for (Qcommon::PushButton *b :
                 { wizard.skipButton(), wizard.backButton(), wizard.nextButton(), wizard.finishButton() }) {
                if (b->isVisible())
                    names << b->objectName();
            }
            return names;
        };
        QCOMPARE(wizard.currentPage(), 1);
        QCOMPARE(visible(), (QStringList { "skipButton", "nextButton" }));
        for (int page = 2; page <= 5; ++page) {
            wizard.nextButton()->click();
            QCOMPARE(wizard.currentPage(), page);
            QCOMPARE(visible(), (QStringList { "skipButton", "backButton", "nextButton" }));
        }
        wizard.nextButton()->click();
        QCOMPARE(wizard.currentPage(), 6);
        QCOMPARE(visible(), (QStringList { "backButton", "finishButton" }));
        wizard.backButton()->click();
        QCOMPARE(wizard.currentPage(), 5);
        wizard.skipButton()->click();
        QCOMPARE(wizard.currentPage(), 6);
        QCOMPARE(wizard.size(), QSize(800, 471));
    }

    void wizardFinish_data()
    {
        QTest::addColumn<bool>("atStartup");
        QTest::addColumn<int>("answer"); // -1: no box expected
        QTest::addColumn<bool>("stored");
        QTest::newRow("start-up, Yes") << true << int(QMessageBox::Yes) << false;
        QTest::newRow("start-up, No") << true << int(QMessageBox::No) << true;
        QTest::newRow("start-up, box closed") << true << int(QMessageBox::Cancel) << true;
        QTest::newRow("from the menu") << false << -1 << false;
    }
    void wizardFinish()
    {
        QFETCH(bool, atStartup);
        QFETCH(int, answer);
        QFETCH(bool, stored);
        settings()->remove(QStringLiteral("NotShowQuickStart"));
        settings()->notShowQuickStart = false;
        DialogAnswerer answerer;
        if (answer >= 0) {
            answerer.enqueue([answer](QDialog *dialog) {
                auto *box = qobject_cast<RURIRerMessageBox *>(dialog);
                if (box && answer == QMessageBox::Yes)
                    box->yesButton->click();
                else if (box && answer == QMessageBox::No)
                    box->noButton->click();
                return int(QDialog::Rejected);
            });
        }
        QuickStartWizard wizard(atStartup);
        wizard.show();
        wizard.skipButton()->click();
        wizard.finishButton()->click();
        QCOMPARE(wizard.result(), int(QDialog::Rejected));
        QCOMPARE(answerer.presented().size(), answer >= 0 ? 1 : 0);
        QCOMPARE(settings()->notShowQuickStart, stored);
        QCOMPARE(settings()->value(QStringLiteral("NotShowQuickStart"), false).toBool(), stored);
    }

    void wizardCloseButtonNeverAsks()
    {
        DialogAnswerer answerer;
        settings()->notShowQuickStart = false;
        QuickStartWizard wizard(true);
        wizard.show();
        wizard.closeButton()->click();
        QVERIFY(answerer.presented().isEmpty());
        QVERIFY(!settings()->notShowQuickStart);
    }

    void splashClosesItself()
    {
        Splash splash;
        QVERIFY(!splash.closeTimer());
        QCOMPARE(splash.size(), QSize(700, 353));
        QVERIFY(splash.movie()->isValid());
        splash.show();
        QVERIFY(splash.closeTimer());
        QCOMPARE(splash.closeTimer()->interval(), Splash::kCloseMs);
        QVERIFY(splash.closeTimer()->isActive());
        splash.closeTimer()->start(5); // a short wait instead of 3 s
        QTRY_VERIFY(!splash.isVisible());
        QCOMPARE(splash.result(), int(QDialog::Rejected));
    }

    // ---------------------------------------------------------------- about
    void aboutSeventhPressDownloadsTheLog()
    {
        FakeWidgetHost host;
        const QString download = QStringLiteral("checkAndDownloadDeviceLog");
        {
            About about;
            QCOMPARE(about.versionLabel()->text(), QStringLiteral("Version 1.3.7.0913"));
            QCOMPARE(about.size(), QSize(360, 414));
            for (int press = 1; press <= 6; ++press)
                QTest::mouseClick(about.productTitle(), press % 2 ? Qt::LeftButton : Qt::RightButton);
            QCOMPARE(host.callCount(download), 0);
            QTest::mouseClick(about.productTitle(), Qt::LeftButton);
            QCOMPARE(host.callCount(download), 1);
            for (int press = 8; press <= 14; ++press)
                QTest::mouseClick(about.productTitle(), Qt::LeftButton);
            QCOMPARE(host.callCount(download), 2);
            QTest::mouseClick(about.productTitle(), Qt::LeftButton);
            QCOMPARE(about.productTitle()->pressCount(), 1);
        }
        About again;
        QCOMPARE(again.productTitle()->pressCount(), 0);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(1, 1));
        QVERIFY(static_cast<QObject &>(again).eventFilter(again.linkLabel(), &menu));
    }

    // ---------------------------------------------------------------- notices
    void noticesFromTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notices.htm"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><body><p>Notice \xc3\xa9 text</p></body></html>");
        file.write(QByteArray(1, '\0'));
        file.write("after the NUL");
        file.close();
        LicenseInfo viewer(QStringLiteral("Open Source & Third Party Software"),
                           QStringLiteral(":/images/halvdesk.ico"), path);
        QCOMPARE(viewer.shownPath(), path);
        QVERIFY(viewer.browser());
        QCOMPARE(viewer.browser()->toPlainText(), QStringLiteral("Notice \u00e9 text"));
        QCOMPARE(viewer.browser()->lineWrapMode(), QTextEdit::NoWrap);
        QCOMPARE(viewer.minimumSize(), QSize(900, 620));
        QCOMPARE(viewer.size(), QSize(900, 620));
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Open Source & Third Party Software"));
        // The dark frame of the other dialogs, its title in the header and a way out below.
        QCOMPARE(viewer.titleLabel()->text(), viewer.windowTitle());
        viewer.show();
        QVERIFY(viewer.browser()->palette().color(QPalette::Base).lightness() < 64);
        QVERIFY(viewer.closeButtonBelow()->isVisible());
        viewer.closeButtonBelow()->click();
        QVERIFY(!viewer.isVisible());
    }

    void missingNoticesShowTheResourceCopy()
    {
        LicenseInfo viewer(QStringLiteral("Notices"), QString(), QStringLiteral("/nonexistent/notices.htm"));
        QCOMPARE(viewer.shownPath(), QString::fromLatin1(LicenseInfo::kResourcePath));
        QVERIFY(viewer.browser());
        QVERIFY(viewer.browser()->toPlainText().contains(QStringLiteral("SQLite 3")));
    }

    void generatedNoticesNameEveryComponent()
    {
        const QString buildDir = qEnvironmentVariable("HALVDESK_BUILD_DIR");
        if (buildDir.isEmpty())
            QSKIP("HALVDESK_BUILD_DIR is not set");
        QFile file(buildDir + QStringLiteral("/Licenses/HalvDeskThirdPartySoftwareNotices.htm"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        for (const char *component : { "Qt 5", "SQLite 3", "QuaZip 1", "zlib", "libusb 1.0", "OpenSSL 3" })
            QVERIFY2(html.contains(QString::fromLatin1(component)), component);
        for (const char *package :
             { "libqt5core5a", "libsqlite3-0", "libquazip1-qt5-1", "zlib1g", "libusb-1.0-0", "libssl3" })
            QVERIFY2(html.contains(QString::fromLatin1(package)), package);
        // The licence texts themselves, escaped.
        QVERIFY(html.contains(QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE")));
        QVERIFY(html.contains(QStringLiteral("Apache License")));
        QVERIFY(!html.contains(QStringLiteral("<http")));
        QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
    }
};

HALVDESK_TEST_MAIN(TestInfoDialogs)
#include "tst_info_dialogs.moc"
