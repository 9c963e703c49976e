#include "RuriRerPage.h"

#include "MainPage.h"
#include "NoDevicePage.h"

#include <QStackedWidget>

namespace {

/**
 * The window's stack of pages. The pages fit the window's height and scroll inside themselves; the
 * window's scroll area is for a window smaller than a page's least size. A stack's height for a width
 * is the largest preferred height of all its pages and of their sub pages, hidden ones included: the
 * scroll area took it for the least height and scrolled the whole window, tabs included, while any
 * page with wrapped text (the no-RAID page after a removal, the spare-disk page) was in front.
 */
class PageStack : public QStackedWidget
{
public:
    int heightForWidth(int) const override { return -1; }
};

} // namespace

RuriRerPage::RuriRerPage()
    : QDialog(nullptr, Qt::WindowFlags())
    , pageStack(new PageStack)
{
}

RuriRerPage::~RuriRerPage()
{
    // The stack is owned by the scroll area once the layout is built.
    if (!pageStack->parent())
        delete pageStack;
}

QWidget *RuriRerPage::createNoDevicePage()
{
    return new NoDevicePage(this);
}

int RuriRerPage::addPage(QWidget *page, int type)
{
    if (!page || (type != MainPageType && type != NoDevicePageType))
        return -1;
    const int index = pageStack->addWidget(page);
    if (index < 0)
        return -1;
    // Old-style connection: the page types differ but all offer updateLanguage().
    connect(this, SIGNAL(updateLanguageSignal()), page, SLOT(updateLanguage()));
    if (type == MainPageType)
        mainPage = qobject_cast<MainPage *>(page);
    else
        noDevicePage = page;
    return index;
}

void RuriRerPage::setMainPage()
{
    int index = -1;
    if (!mainPage) {
        auto *page = new MainPage(this);
        index = addPage(page, MainPageType);
        if (index < 0)
            delete page;
    } else {
        index = pageStack->indexOf(mainPage);
    }
    if (index < 0 || getCurrentPageType() == MainPageType)
        return;
    const bool fromNoDevice = getCurrentPageType() == NoDevicePageType;
    pageStack->setCurrentIndex(index);
    if (fromNoDevice)
        mainPage->switchFirstPage();
}

void RuriRerPage::setNoDevicePage()
{
    int index = -1;
    if (!noDevicePage) {
        QWidget *page = createNoDevicePage();
        index = addPage(page, NoDevicePageType);
        if (index < 0)
            delete page;
    } else {
        index = pageStack->indexOf(noDevicePage);
    }
    if (index < 0 || getCurrentPageType() == NoDevicePageType)
        return;
    pageStack->setCurrentIndex(index);
}

QWidget *RuriRerPage::getPageByType(int type) const
{
    if (type == MainPageType)
        return mainPage;
    if (type == NoDevicePageType)
        return noDevicePage;
    return nullptr;
}

int RuriRerPage::getCurrentPageType() const
{
    QWidget *current = pageStack->currentWidget();
    if (!current)
        return NoPage;
    if (current == mainPage)
        return MainPageType;
    if (current == noDevicePage)
        return NoDevicePageType;
    return NoPage;
}

void RuriRerPage::destroyPage(QWidget *&page)
{
    if (!page)
        return;
    disconnect(this, SIGNAL(updateLanguageSignal()), page, SLOT(updateLanguage()));
    pageStack->removeWidget(page);
    delete page;
    page = nullptr;
}

void RuriRerPage::destroyMainPages()
{
    QWidget *page = mainPage;
    mainPage = nullptr;
    destroyPage(page);
}

void RuriRerPage::destroyNoDevicePage()
{
    destroyPage(noDevicePage);
}
