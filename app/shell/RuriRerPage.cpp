#include "RuriRerPage.h"

#include "MainPage.h"
#include "NoDevicePage.h"

#include <QStackedWidget>

RuriRerPage::RuriRerPage()
    : QDialog(nullptr, Qt::WindowFlags())
    , pageStack(new QStackedWidget)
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
