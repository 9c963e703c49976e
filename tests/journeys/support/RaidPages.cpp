#include "RaidPages.h"

#include "JourneyApp.h"
#include "MainPage.h"
#include "RaidConfigPage.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTableWidget>

namespace halvdesk::test {

QString shownCellText(QTableWidget *table, int row, int column)
{
    QWidget *cell = table->cellWidget(row, column);
    if (!cell)
        return QString();
    QStringList texts;
    for (const QLabel *label : cell->findChildren<QLabel *>()) {
        const QString shown = label->toolTip().isEmpty() ? label->text() : label->toolTip();
        texts << QString(shown).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    }
    return texts.join(QLatin1Char(' ')).simplified();
}

bool chooseRaidAction(RaidConfigPage *page, int row, const QString &text)
{
    QMenu *menu = page->actionMenu(row);
    if (!menu)
        return false;
    for (QAction *action : menu->actions()) {
        if (action->text() == text && action->isEnabled()) {
            action->trigger();
            return true;
        }
    }
    return false;
}

RaidConfigPage *raidPageShown(JourneyApp &app)
{
    if (!app.window() || app.window()->getCurrentPageType() != RuriRerPage::MainPageType || !app.mainPage())
        return nullptr;
    auto *raidPage = qobject_cast<RaidConfigPage *>(app.mainPage()->subPage(MainPage::PageRaid));
    return app.mainPage()->currentSubPage() == raidPage && raidPage->actionMenu(0) ? raidPage : nullptr;
}

} // namespace halvdesk::test
