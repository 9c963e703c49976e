// Bridge enclosures on the real window: a RAID change while a volume of the enclosure stays mounted
// (the volume is in use, so it does not unmount) is refused, and nothing reaches the enclosure.
#include "TestMain.h"

#include "BridgeEnclosures.h"
#include "CreateRAID.h"
#include "FakeTools.h"
#include "JourneyApp.h"
#include "MainPage.h"
#include "PushButton.h"
#include "RaidConfigPage.h"
#include "RaidPages.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTableWidget>

#include <unistd.h>

using namespace halvdesk::test;

namespace {

constexpr int kLongMs = 60000;

// udisksctl and umount of a volume in use.
const QByteArray kBusyTool = "#!/bin/sh\necho 'target is busy' >&2\nexit 1\n";

RaidConfigPage *raidPage(JourneyApp &app)
{
    return app.showsDashboard() ? qobject_cast<RaidConfigPage *>(app.mainPage()->subPage(MainPage::PageRaid))
                                : nullptr;
}

/// The cache flushes the enclosure's bridge chip received: one precedes every RAID change sent.
long flushes(const BridgeEnclosures &enclosures)
{
    QFile chip(enclosures.chipState(0));
    if (!chip.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : chip.readAll().split('\n')) {
        if (line.startsWith("flushes="))
            return line.mid(8).toLong();
    }
    return 0;
}

/// Answers the creation dialog with a RAID 0 of @p ports, then the boxes after it with @p buttons.
DialogAnswerer::Answer createRaid0(JourneyApp &app, const QList<int> &ports, const QStringList &buttons)
{
    return [&app, ports, buttons](QDialog *dialog) {
        auto *create = qobject_cast<CreateRAID *>(dialog);
        if (!create || !chooseGroup(create, RURIRER_RAIDTYPE_RAID0, ports))
            return int(QDialog::Rejected);
        for (const QString &button : buttons)
            app.answers().enqueue(JourneyApp::clickButton(button, nullptr, true));
        create->createButton()->click();
        return create->result();
    };
}

/// The enabled entry @p text of the action menu of @p row; null when the row has none.
QAction *rowAction(RaidConfigPage *page, int row, const QString &text)
{
    QMenu *menu = page ? page->actionMenu(row) : nullptr;
    for (QAction *action : menu ? menu->actions() : QList<QAction *>()) {
        if (action->text() == text && action->isEnabled())
            return action;
    }
    return nullptr;
}

} // namespace

class TestJourneyBridgeMounted : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("the emulator's service runs as root, as halvdeskService does");
    }

    void changesRefusedWhileAVolumeIsMounted()
    {
        FakeTools tools;
        QVERIFY(tools.install({ QStringLiteral("udisksctl"), QStringLiteral("umount") }, kBusyTool));
        BridgeEnclosures enclosures({ QStringLiteral("KV-73:4") });
        QVERIFY(enclosures.isReady());
        JourneyApp app(BridgeEnclosures::windowOptions());
        QTRY_VERIFY_WITH_TIMEOUT(raidPage(app), kLongMs);
        RaidConfigPage *page = raidPage(app);
        // The start-up's own boxes come first; the answers below are for the changes.
        QTRY_VERIFY_WITH_TIMEOUT(
            app.answers().presented().filter(QStringLiteral("QuickStartWizard")).size() == 1, kLongMs);

        // A group on two disks, while nothing is mounted.
        app.answers().enqueue(createRaid0(app, { 0, 1 }, { QStringLiteral("Yes") }));
        page->createButton()->click();
        const QString remove = QStringLiteral("Remove RAID Group");
        QTRY_VERIFY_WITH_TIMEOUT(rowAction(page, 0, remove), kLongMs);
        QTRY_COMPARE_WITH_TIMEOUT(flushes(enclosures), 1L, kLongMs);
        // The reminder to format the new group follows its creation: the answers below are not for it.
        QTRY_VERIFY_WITH_TIMEOUT(
            app.answers().presented().filter(QStringLiteral(":Format RAID Group")).size() == 1, kLongMs);

        // Its volume mounted and in use: removing it, or creating a second group, is refused.
        QVERIFY(enclosures.setGroupMounted(0, 0, true));
        QStringList texts;
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"), nullptr, true));
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("OK"), &texts));
        rowAction(page, 0, remove)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(texts.contains(QStringLiteral(
                                     "Failed to remove the RAID group from KV-73 #1. Please try again.")),
                                 kLongMs);
        QCOMPARE(flushes(enclosures), 1L);
        QVERIFY(rowAction(page, 0, remove));
        // As the user sees it: the progress has gone with the message.
        QTRY_VERIFY_WITH_TIMEOUT(!app.window()->isProgressWindowVisible(), kLongMs);

        texts.clear();
        // A second group: the reminder to stop all access, then the question.
        app.answers().enqueue(createRaid0(app, { 2, 3 }, { QStringLiteral("OK"), QStringLiteral("Yes") }));
        page->createButton()->click();
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("OK"), &texts));
        QTRY_VERIFY_WITH_TIMEOUT(
            texts.contains(QStringLiteral("Failed to create the RAID group on KV-73 #1. Please try again.")),
            kLongMs);
        QCOMPARE(flushes(enclosures), 1L);
    }
};

HALVDESK_TEST_MAIN(TestJourneyBridgeMounted)
#include "tst_journey_bridge_mounted.moc"
