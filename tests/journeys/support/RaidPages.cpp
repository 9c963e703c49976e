/*
 * Works the program's RAID pages and dialogs through their own widgets and reads back what they
 * show. Choosing a new group runs from awaitOffer() through chooseGroup() to createGroup(), which
 * wraps both as an answer to the creation dialog. The waits let events run, so a dialog may go
 * meanwhile and is held by a QPointer. Nothing here fails a test: a false, null or empty result
 * leaves the check to the caller.
 */
#include "RaidPages.h"

#include "CreateRAID.h"
#include "DiskComboBox.h"
#include "EnclosureSim.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "MainPage.h"
#include "PushButton.h"
#include "RaidConfigPage.h"
#include "SpareSettingPage.h"
#include "UpgradeRaid.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

namespace halvdesk::test {

QString shownCellText(QTableWidget *table, int row, int column)
{
    QWidget *cell = table->cellWidget(row, column);
    if (!cell)
        return QString();
    QStringList texts;
    for (const QLabel *label : cell->findChildren<QLabel *>()) {
        const QString shown = label->toolTip().isEmpty() ? label->text() : label->toolTip();
        // Drops each stretch from "<" to the next ">", so "<b>RAID 1</b>" reads "RAID 1".
        texts << QString(shown).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    }
    return texts.join(QLatin1Char(' ')).simplified();
}

namespace {

constexpr int kOfferMs = 60000;

/// Whether @p selector offers the disks of @p ports to tick.
bool offers(const DiskComboBox *selector, const QList<int> &ports)
{
    // An empty list of ports counts as offered, as all_of() is true for no elements.
    return std::all_of(ports.cbegin(), ports.cend(), [selector](int slot) {
        const int index = selector->getSelIndex(uchar(slot));
        // A negative index means the selector does not list that slot, so itemAt() is not asked.
        const DiskItem *row = index >= 0 ? selector->itemAt(index) : nullptr;
        return row && row->isCheckEnabled();
    });
}

} // namespace

bool awaitOffer(CreateRAID *create, int level, const QList<int> &ports)
{
    const QPointer<CreateRAID> open(create);
    const auto offered = [&] {
        // Checks the pointer first, since the dialog can be deleted during the wait. That makes
        // the condition false but does not shorten the wait. True means the dialog still existed
        // at the last look, so chooseGroup() may go on using it.
        return open && open->result() == 0 && open->levelList()->findData(level) >= 0
            && offers(open->memberSelector(), ports);
    };
    if (offered())
        return true;
    // Said in the log: a journey that often gets here opens its dialogs before the disks are read.
    qInfo("the creation's dialog opened before it offered the disks to choose; waiting for them");
    return QTest::qWaitFor(offered, kOfferMs);
}

bool chooseGroup(CreateRAID *create, int level, const QList<int> &ports)
{
    if (!awaitOffer(create, level, ports) || !create->selectLevel(level))
        return false;
    // Comes after the level is chosen; the state of the Create button is then the dialog's own
    // verdict on level and members together.
    create->selectMembers(ports);
    return create->createButton()->isEnabled();
}

DialogAnswerer::Answer createGroup(JourneyApp &app, int level, const QList<int> &ports)
{
    // The level and ports are copied, but the app is held by reference and must outlive the
    // answer.
    return [&app, level, ports](QDialog *dialog) {
        auto *creation = qobject_cast<CreateRAID *>(dialog);
        if (!creation || !chooseGroup(creation, level, ports))
            return int(QDialog::Rejected);
        // Queued before the click, because the confirmation can open within it and needs its
        // answer waiting.
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes")));
        creation->createButton()->click();
        return creation->result();
    };
}

bool chooseRaidAction(RaidConfigPage *page, int row, const QString &text)
{
    QMenu *menu = page->actionMenu(row);
    if (!menu)
        return false;
    for (QAction *action : menu->actions()) {
        // A disabled entry is passed over, so the result is false when the text is there but
        // cannot be chosen.
        if (action->text() == text && action->isEnabled()) {
            action->trigger();
            return true;
        }
    }
    return false;
}

QAction *spareChoice(SpareSettingPage *page, int disk, const QString &text)
{
    // The cards are numbered from 0 and @p disk from 1: disk 3 is on "card_2".
    const QWidget *card
        = page->availableBlock()->findChild<QWidget *>(QStringLiteral("card_%1").arg(disk - 1));
    const auto *setAs = card ? card->findChild<Qcommon::PushButton *>(QStringLiteral("setAs")) : nullptr;
    if (!setAs || !setAs->menu())
        return nullptr;
    for (QAction *action : setAs->menu()->actions()) {
        // The entry is returned untriggered and may be disabled; the caller decides what to do
        // with it.
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

RaidConfigPage *raidPageShown(JourneyApp &app)
{
    if (!app.window() || app.window()->getCurrentPageType() != RuriRerPage::MainPageType || !app.mainPage())
        return nullptr;
    auto *raidPage = qobject_cast<RaidConfigPage *>(app.mainPage()->subPage(MainPage::PageRaid));
    // A menu on row 0 is what tells that a group is there.
    return app.mainPage()->currentSubPage() == raidPage && raidPage->actionMenu(0) ? raidPage : nullptr;
}

QStringList chooseMembersNotingCapacities(CreateRAID *create, const QList<int> &ports)
{
    DiskComboBox *members = create->memberSelector();
    for (int slot : ports) {
        // Ticks row by row first, to read the footer before selectMembers() makes the same choice
        // as a whole.
        if (DiskItem *row = members->itemAt(members->getSelIndex(uchar(slot))))
            row->setClick(true);
    }
    QStringList shown { QStringLiteral("ticked: ") + members->capacityText() };
    create->selectMembers(ports);
    shown << QStringLiteral("selected: ") + members->capacityText();
    // A field ending in "(Capacity: 2 TB)" gives "Capacity: 2 TB". Without a match the entry is
    // just "field: ", so the list has three entries either way.
    const QRegularExpressionMatch field
        = QRegularExpression(QStringLiteral("\\((Capacity: .*)\\)$")).match(members->lineEdit()->text());
    shown << QStringLiteral("field: ") + field.captured(1);
    return shown;
}

bool chooseEnclosureAction(JourneyApp &app, const QString &text)
{
    for (QAction *action : app.mainPage()->actionMenu()->actions()) {
        if (action->text() == text) {
            action->trigger();
            return true;
        }
    }
    return false;
}

bool chooseAddedDisks(UpgradeRaid *upgrade, const QList<int> &ports)
{
    // Opened as the enclosure's disks were read, it offers them once read.
    const QPointer<UpgradeRaid> open(upgrade);
    if (!QTest::qWaitFor([&] { return open && open->result() == 0 && offers(open->diskSelector(), ports); },
                         kOfferMs))
        return false;
    DiskComboBox *selector = upgrade->diskSelector();
    selector->showPopup();
    // The item after the disks carries the Select button: with 4 disks, index 4.
    DiskItem *last = selector->itemAt(selector->getDiskNum());
    bool all = last && last->selectButton();
    for (int slot : ports) {
        DiskItem *row = selector->itemAt(selector->getSelIndex(uchar(slot)));
        // A missing row makes the result false, yet the other disks are still ticked and the list
        // is confirmed and closed.
        all = all && row;
        if (row)
            row->checkBox()->click();
    }
    if (last && last->selectButton())
        last->selectButton()->click();
    selector->hidePopup();
    return all;
}

PoolBytes PoolBytes::of(LoopbackController &enclosure)
{
    PoolBytes bytes;
    enclosure.sim()->withState([&bytes](EnclosureSimulation::EnclosureSim &sim) {
        // first() needs an element: the enclosure must have a pool and a LUN.
        bytes.pool = sim.storage.poolCapacityBytes(sim.storage.pools.first());
        bytes.volume = sim.storage.luns.first().bytes;
    });
    return bytes;
}

bool PoolBytes::grewFrom(const PoolBytes &before) const
{
    constexpr quint64 GiB = quint64(1) << 30;
    // The first comparison keeps the unsigned subtraction from wrapping. The division drops the
    // remainder: a pool grown by 2.5 GiB asks for a volume grown by exactly 2 GiB.
    return pool > before.pool && volume == before.volume + (pool - before.pool) / GiB * GiB;
}

QString capacityFigure(const QString &cell)
{
    // Anchored at the end: "RAID 5 981.40 GB" gives "981.40 GB", while a figure in MB gives an
    // empty string.
    return QRegularExpression(QStringLiteral("[\\d.]+ [GT]B$")).match(cell).captured();
}

} // namespace halvdesk::test
