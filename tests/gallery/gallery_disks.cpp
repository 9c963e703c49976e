// Gallery scenes of the disks page, its details panel and the S.M.A.R.T. dialogs.
#include "Gallery.h"

#include "DiskInfoPage.h"
#include "DiskPageProbe.h"
#include "DisksFixture.h"
#include "PushButton.h"
#include "SMARTInfo.h"
#include "SmartPollingSetting.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace halvdesk::test;

namespace {

/// The page in a plain host widget of the dashboard's size.
struct HostedPage
{
    // The order counts: the host is shown and settled first so that the page has its real size,
    // then the page gets the snapshot, and sizeChange() runs with both in place. The object name
    // must match the #host selector, which keeps this background rule off the child widgets.
    explicit HostedPage(const _CONTROLLER_INFO &snapshot)
        : info(snapshot)
    {
        host.setStyleSheet(QStringLiteral("QWidget#host {background-color: #262626;}"));
        host.setObjectName(QStringLiteral("host"));
        host.resize(1200, 640); // the page area of a wide main window: the scan percentage shows
        auto *layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        page = new DiskInfoPage(&host);
        layout->addWidget(page);
        host.show();
        Gallery::settle();
        page->slotDeviceChanged(info);
        page->sizeChange();
        Gallery::settle();
    }

    QWidget host;
    DiskInfoPage *page = nullptr;
    _CONTROLLER_INFO info;
};

/// The host with a popup drawn over it at the popup's place.
void saveWithPopup(QWidget &host, QWidget *popup, const QString &name)
{
    Gallery::settle(100);
    QPixmap shot = host.grab();
    QPainter painter(&shot);
    // host.grab() leaves the pop-up out, since that is a window of its own, so it is painted in.
    // Its corner is taken to screen coordinates and then to those of the host: with the host at
    // (100, 60) and the pop-up at (300, 200), it is drawn at (200, 140). What reaches past the
    // host is cut off.
    painter.drawPixmap(host.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
    painter.end();
    Gallery::savePixmap(shot, name);
    popup->hide();
}

/// Waits for the enclosure's answer: the page first shows the state it last heard.
void waitForTrim(DiskInfoPage *page, DiskDetailsPanel::TrimDisplay expected)
{
    // Gives up after 3 seconds with no more than a warning; the picture that follows is still
    // taken, in whatever state the panel then shows.
    if (!QTest::qWaitFor([page, expected] { return page->detailsPanel()->trim() == expected; }, 3000))
        qWarning("no trim answer");
}

/// Grabs each message box the answerer is handed, then answers No (or OK).
DialogAnswerer::Answer grabBox(const QString &name)
{
    // name is captured by value because the answer runs after grabBox() has returned.
    return [name](QDialog *dialog) {
        dialog->show();
        Gallery::save(dialog, name);
        dialog->hide();
        return int(QDialog::Rejected);
    };
}

void tables()
{
    DisksFixture fixture;
    // The order of this list matters: enclosures[1] below has to be the kv518ct one, which the
    // second page shows.
    const auto enclosures
        = fixture.registerSnapshots({ DiskSnapshots::kv73FourHdds(), DiskSnapshots::kv518ctMixed() });
    {
        HostedPage hosted(DiskSnapshots::kv73FourHdds());
        Gallery::save(&hosted.host, QStringLiteral("disks_table_kv73"));
    }
    HostedPage hosted(DiskSnapshots::kv518ctMixed());
    Gallery::save(&hosted.host, QStringLiteral("disks_table_kv518ct"));

    // The row menu of the scanning disk, opened.
    QTableWidget *table = hosted.page->fullTable();
    auto *button = table->cellWidget(rowOfSlot(table, 6), 5)->findChild<Qcommon::PushButton *>();
    QMenu *menu = button->menu();
    // Lines up the right edges: with a button 30 wide and a menu 150 wide, x is -120, and the menu
    // starts at the lower edge of the button. sizeHint() gives the width before the menu has been
    // shown.
    menu->popup(button->mapToGlobal(QPoint(button->width() - menu->sizeHint().width(), button->height())));
    saveWithPopup(hosted.host, menu, QStringLiteral("disks_row_menu"));

    // The "Show:" list, opened.
    hosted.page->selector()->showPopup();
    saveWithPopup(hosted.host, hosted.page->selector()->view()->window(), QStringLiteral("disks_show_list"));

    // Details: an HDD, an SSD with its trim link, then enabled.
    enclosures[1]->trimStatus = SSDTRIM_DISABLED;
    chooseDisk(*hosted.page, 2);
    Gallery::save(&hosted.host, QStringLiteral("disks_details_hdd"));
    chooseDisk(*hosted.page, 4);
    waitForTrim(hosted.page, DiskDetailsPanel::TrimDisabled);
    Gallery::save(&hosted.host, QStringLiteral("disks_details_ssd_disabled"));
    enclosures[1]->trimStatus = SSDTRIM_ENABLED;
    chooseDisk(*hosted.page, 0);
    chooseDisk(*hosted.page, 5);
    waitForTrim(hosted.page, DiskDetailsPanel::TrimEnabled);
    Gallery::save(&hosted.host, QStringLiteral("disks_details_ssd_enabled"));
}

void compactTable()
{
    DisksFixture fixture;
    _CONTROLLER_INFO info = DiskSnapshots::kv518ctMixed();
    // Both fields are changed before the snapshot is registered and handed to the page, so that
    // fixture and page start from the same values.
    info.diskListStyle = 2;
    info.diskPageFlags = 1;
    fixture.registerSnapshots({ info });
    HostedPage hosted(info);
    Gallery::save(&hosted.host, QStringLiteral("disks_table_compact"));
}

void smartDialogs()
{
    DisksFixture fixture;
    _CONTROLLER_INFO healthy = DiskSnapshots::kv73FourHdds();
    // The dialog is given the address of the snapshot, which is declared first and so outlives it.
    // The index counts from 0 and the title from 1: Disk 1 goes with 0, Disk 3 below with 2.
    SMARTInfo good(QStringLiteral("Disk 1"), &healthy, 0, false);
    Gallery::save(&good, QStringLiteral("smart_healthy_hdd"));

    _CONTROLLER_INFO failing = DiskSnapshots::kv518ctFailingSsd();
    SMARTInfo bad(QStringLiteral("Disk 3"), &failing, 2, true);
    bad.table()->sortItems(SMARTInfo::ColumnRaw, Qt::DescendingOrder);
    Gallery::save(&bad, QStringLiteral("smart_failing_ssd"));
}

void pollingDialogs()
{
    SmartPollingSetting valid(QStringLiteral("KV73-0000-5A03"), 5);
    Gallery::save(&valid, QStringLiteral("polling_valid"));
    SmartPollingSetting outside(QStringLiteral("KV73-0000-5A03"), 5);
    outside.entry()->setText(QStringLiteral("61"));
    Gallery::save(&outside, QStringLiteral("polling_out_of_range"));
}

void messageBoxes()
{
    DisksFixture fixture;
    fixture.registerSnapshots({ DiskSnapshots::kv518ctMixed(), DiskSnapshots::kv73AdapterInBay() });
    DialogAnswerer answerer;
    // Answers and boxes are matched by order alone, so scan, trim and incompatible must follow the
    // calls below. They are queued beforehand because a modal box would otherwise wait for a user.
    answerer.enqueue(grabBox(QStringLiteral("box_scan")));
    answerer.enqueue(grabBox(QStringLiteral("box_trim")));
    answerer.enqueue(grabBox(QStringLiteral("box_incompatible")));
    HostedPage controller(DiskSnapshots::kv518ctMixed());
    controller.page->itemClicked(QStringLiteral("2\tZGY10000\t0"));
    controller.page->linkActivatedEnableTrimSlot(QString());
    HostedPage bridge(DiskSnapshots::kv73AdapterInBay());
    bridge.page->itemClicked(QStringLiteral("0\t3\tKV73-0000-5A03\tKV-73"));
}

const Gallery::Registrar kTables("disks_tables", tables);
const Gallery::Registrar kCompact("disks_compact", compactTable);
const Gallery::Registrar kSmart("disks_smart", smartDialogs);
const Gallery::Registrar kPolling("disks_polling", pollingDialogs);
const Gallery::Registrar kBoxes("disks_boxes", messageBoxes);

} // namespace
