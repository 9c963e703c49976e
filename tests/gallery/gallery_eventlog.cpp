// Gallery scenes of the event log viewer: an empty log and its event type list open, a page of
// every level with long and two-line texts, the page sorted by date, a keyword search on its
// second page, and the outcomes of a group's over-provisioning changes.
#include "Gallery.h"

#include "CZELKRaidAPI.h"
#include "EventLog.h"
#include "EventStore.h"
#include "FacadeEventTextSource.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

/// Event @p i of a varied log: every level, every message code, disks with long model names.
_EVENTLOG_DATA galleryEvent(int i)
{
    _EVENTLOG_DATA record;
    record.MsgID = 1 + (i * 7) % 118;
    record.EventType = static_cast<std::uint8_t>(i % 3);
    record.SlotID = static_cast<std::uint8_t>(i % 5);
    record.RAIDName = QStringLiteral("Group %1").arg(i % 4);
    record.DiskName
        = i % 2 ? QStringLiteral("WDC WD40EFRX-68N32N0") : QStringLiteral("Samsung SSD 870 EVO 1TB");
    record.ControllerSN = QStringLiteral("ZK%1").arg(1000 + i % 3);
    record.DeviceName = QStringLiteral("KV-514CT, bay %1").arg(i % 3);
    return record;
}

/// A log of @p rows events worded by the facade's catalogue (made by @p event), viewed in a 1100 x 640
/// window.
class ViewerScene
{
public:
    explicit ViewerScene(int rows, _EVENTLOG_DATA (*event)(int) = galleryEvent)
    {
        g_ZELKRaidAPI = &m_facade;
        m_store.open(m_dir.filePath(QStringLiteral("EventLog.db")));
        for (int i = 0; i < rows; ++i)
            m_store.writeEvent(event(i));
        m_viewer = std::make_unique<EventLog>(m_store, m_texts);
        m_viewer->resize(1100, 640);
        m_viewer->show();
        settle();
    }
    ~ViewerScene()
    {
        m_viewer.reset();
        g_ZELKRaidAPI = nullptr;
    }

    EventLog &viewer() { return *m_viewer; }
    template<typename T> T *child(const char *name) { return m_viewer->findChild<T *>(QLatin1String(name)); }

    /// Until every query asked for so far has ended and its page is shown.
    void settle()
    {
        for (int i = 0; i < 500 && (i < 5 || m_viewer->isBusy()); ++i)
            Gallery::settle(10);
        Gallery::settle(50); // the repaint
    }

    void save(const char *name) { Gallery::save(m_viewer.get(), QString::fromLatin1(name)); }

private:
    QTemporaryDir m_dir;
    CZELKRaidAPI m_facade;
    EventStore m_store;
    FacadeEventTextSource m_texts;
    std::unique_ptr<EventLog> m_viewer;
};

void emptyLog()
{
    ViewerScene scene(0);
    scene.save("eventlog_empty");

    // The event type list open: a window of its own, styled apart from the dialog.
    auto *types = scene.child<QComboBox>("typeBox");
    types->showPopup();
    Gallery::settle();
    Gallery::save(types->view()->window(), QStringLiteral("eventlog_type_list_open"));
    types->hidePopup();
}

void page()
{
    ViewerScene scene(260);
    scene.save("eventlog_page");

    for (QHeaderView *view : scene.viewer().findChildren<QHeaderView *>()) {
        if (view->orientation() != Qt::Horizontal)
            continue;
        const QPoint date(view->sectionViewportPosition(1) + 10, view->height() / 2);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, date);
    }
    scene.settle();
    scene.save("eventlog_sorted_by_date");

    // At the minimum width the message column is narrow: three lines, the last elided.
    scene.viewer().resize(scene.viewer().minimumSize());
    scene.settle();
    scene.save("eventlog_narrow");
}

void keywordSearch()
{
    ViewerScene scene(400);
    auto *field = scene.child<QLineEdit>("keywordField");
    field->setText(QStringLiteral("bay 1"));
    QTest::keyClick(field, Qt::Key_Return);
    scene.settle();
    auto *sizes = scene.child<QComboBox>("pageSizeBox");
    sizes->setCurrentIndex(sizes->findText(QStringLiteral("50")));
    scene.settle();
    scene.child<QPushButton>("nextPageButton")->click();
    scene.settle();
    scene.save("eventlog_keyword_page2");
}

/// Row @p i of an all-SSD group's over-provisioning changes: set, not set, set with its volume not grown,
/// and the group failing while a change was applied, each at the level the window writes it.
_EVENTLOG_DATA overProvisioningEvent(int i)
{
    static const struct
    {
        int code;
        std::uint8_t level;
    } rows[] = { { 121, RURIRER_EVENT_INFORMATION },
                 { 122, RURIRER_EVENT_ERROR },
                 { 28, RURIRER_EVENT_ERROR },
                 { 15, RURIRER_EVENT_ERROR },
                 { 123, RURIRER_EVENT_WARNING } };
    _EVENTLOG_DATA record = galleryEvent(i);
    record.MsgID = rows[i % 5].code;
    record.EventType = rows[i % 5].level;
    record.DateTime = QDateTime(QDate(2026, 12, 15), QTime(14, 0)).addSecs(60 * i);
    record.RAIDSlotID = 1;
    record.SlotID = record.MsgID == 28 ? 2 : 5; // the disk pulled; the percentage asked for
    record.DeviceName = QStringLiteral("KV-518CT-Office #1");
    record.ControllerSN = QStringLiteral("ZK1000");
    return record;
}

void overProvisioningRows()
{
    ViewerScene scene(5, overProvisioningEvent);
    scene.save("eventlog_over_provisioning");
}

const Gallery::Registrar kEmpty("eventlog_empty", emptyLog);
const Gallery::Registrar kPage("eventlog_page", page);
const Gallery::Registrar kSearch("eventlog_keyword", keywordSearch);
const Gallery::Registrar kOverProvisioning("eventlog_over_provisioning", overProvisioningRows);

} // namespace
