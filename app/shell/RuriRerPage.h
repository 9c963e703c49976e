#pragma once

#include <QDialog>

class MainPage;
class QStackedWidget;

/**
 * The page host: the window's stack of two pages, the main page (type 1) and
 * the no-device page (type 2). Pages are made on first use and live until the
 * window goes; every page on the stack follows updateLanguageSignal().
 */
class RuriRerPage : public QDialog
{
    Q_OBJECT

public:
    enum PageType { NoPage = 0, MainPageType = 1, NoDevicePageType = 2 };

    RuriRerPage();
    ~RuriRerPage() override;

    /// Creates the main page on first use and makes it current.
    void setMainPage();
    /// Creates the no-device page on first use and makes it current.
    void setNoDevicePage();
    /// Adds @p page as page type 1 or 2; its stack index, or -1.
    int addPage(QWidget *page, int type);
    QWidget *getPageByType(int type) const;
    int getCurrentPageType() const;
    void destroyMainPages();
    void destroyNoDevicePage();

    MainPage *mainPageWidget() const { return mainPage; }
    QWidget *noDevicePageWidget() const { return noDevicePage; }
    QStackedWidget *stack() const { return pageStack; }

signals:
    void queryCancelSignal();
    void updateLanguageSignal();
    void exitSignal(bool exit);

protected:
    /// Builds the no-device page (parent: the page host).
    virtual QWidget *createNoDevicePage();
    void destroyPage(QWidget *&page);

    QStackedWidget *pageStack;
    MainPage *mainPage = nullptr;
    QWidget *noDevicePage = nullptr;
};
