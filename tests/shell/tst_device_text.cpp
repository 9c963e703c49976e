// Text an enclosure supplies (its names, models, serials and versions, those of its disks
// and groups) is shown as it is: no label or tool tip of the window reads it as markup.
#include "TestMain.h"

#include "CZELKRaidAPI.h"
#include "DeviceNaming.h"
#include "DialogAnswerer.h"
#include "LocateNAS.h"
#include "MainPage.h"
#include "PushButton.h"
#include "RuriRerDialog.h"
#include "device/FakeDeviceManager.h"
#include "device/SnapshotBuilder.h"

#include <QApplication>
#include <QLabel>
#include <QTextDocument>

#include <memory>

using namespace halvdesk::test;

namespace {

// Markup that would show bold, and try to load an image, if read as rich text.
const QString kMarkup = QStringLiteral("<b>Z</b><img src=x>");

// Every widget that would render kMarkup as rich text: a label showing it in a rich or
// detected-rich format, or a tool tip holding it (Qt reads a tool tip as rich text
// whenever it looks like markup).
QStringList richTextShowing(const QList<QWidget *> &widgets)
{
    QStringList found;
    for (QWidget *widget : widgets) {
        const QString name = QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
            + widget->objectName();
        if (widget->toolTip().contains(kMarkup))
            found << name + QStringLiteral(" tool tip: ") + widget->toolTip();
        const auto *label = qobject_cast<QLabel *>(widget);
        if (!label || !label->text().contains(kMarkup))
            continue;
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (rich)
            found << name + QStringLiteral(" text: ") + label->text();
    }
    return found;
}

} // namespace

class TestDeviceText : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeBridgeFamily> m_bridge;
    std::unique_ptr<DialogAnswerer> m_answerer;

private slots:
    void init()
    {
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
    }

    void cleanup()
    {
        delete g_ZELKRaidAPI;
        g_ZELKRaidAPI = nullptr;
        m_bridge.reset();
        m_answerer.reset();
    }

    void markupFromTheDeviceStaysText()
    {
        const QString id = QStringLiteral("E1");
        auto enclosure = FakeEnclosurePtr::create(id, RURIRER_CONTROLLERTYPE_BRIDGE, 0x0013);
        enclosure->setSnapshot(SnapshotBuilder::kv73(id)
                                   .disks({ 0, 1, 2, 3 })
                                   .diskModel(0, kMarkup)
                                   .diskSerial(0, kMarkup)
                                   .diskModel(2, kMarkup)
                                   .group(1, RURIRER_RAIDTYPE_RAID1, { 0, 1 })
                                   .groupName(1, kMarkup)
                                   .groupSerial(1, kMarkup)
                                   .firmware(kMarkup)
                                   .build());
        enclosure->options.setCustomName(kMarkup);
        m_bridge->setEnclosures({ enclosure });

        ShellOptions options;
        options.hostDetection = false;
        options.controllerDiscovery = false;
        RuriRerDialog window(nullptr, options);
        window.slotInitContinue();
        QCOMPARE(window.deviceCount(), 1);
        MainPage *page = window.mainPageWidget();
        QVERIFY(page);

        QStringList found;
        for (MainPage::SubPageType tab :
             { MainPage::PageRaid, MainPage::PageDisk, MainPage::PageSpare, MainPage::PageFirmware }) {
            page->switchPageSlot(tab);
            QCoreApplication::processEvents();
            found << richTextShowing(QApplication::allWidgets());
        }

        LocateNAS locate(id, kMarkup, 0x0013);
        found << richTextShowing(locate.findChildren<QWidget *>());
        DeviceNaming naming(id);
        found << richTextShowing(naming.findChildren<QWidget *>());

        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

HALVDESK_TEST_MAIN(TestDeviceText)
#include "tst_device_text.moc"
