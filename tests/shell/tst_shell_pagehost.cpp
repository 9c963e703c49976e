// The page host, the header drag handle and the resize debounce of the main window.
#include "TestMain.h"

#include "MainPage.h"
#include "QMovePushButton.h"
#include "RuriRerPage.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>

class TestShellPageHost : public QObject
{
    Q_OBJECT

    static void press(QWidget *widget, QPoint local, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent event(QEvent::MouseButtonPress, local, widget->mapToGlobal(local), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    static void moveTo(QWidget *widget, QPoint local)
    {
        QMouseEvent event(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

private slots:
    void noPageBeforeAnyExists()
    {
        RuriRerPage host;
        QCOMPARE(host.getCurrentPageType(), 0);
        QVERIFY(!host.getPageByType(1));
        QVERIFY(!host.getPageByType(2));
    }

    void addPageRefusesUnknownTypes()
    {
        RuriRerPage host;
        QLabel page;
        QCOMPARE(host.addPage(&page, 3), -1);
        QCOMPARE(host.addPage(nullptr, 1), -1);
        QVERIFY(!host.getPageByType(1));
        QVERIFY(!host.getPageByType(2));
    }

    void pagesAreMadeOnceAndSwitched()
    {
        RuriRerPage host;
        host.setNoDevicePage();
        QCOMPARE(host.getCurrentPageType(), 2);
        QWidget *noDevice = host.getPageByType(2);
        QVERIFY(noDevice);
        host.setMainPage();
        QCOMPARE(host.getCurrentPageType(), 1);
        MainPage *main = host.mainPageWidget();
        QVERIFY(main);
        host.setNoDevicePage();
        host.setMainPage();
        QCOMPARE(host.getPageByType(2), noDevice);
        QCOMPARE(host.mainPageWidget(), main);
        host.destroyMainPages();
        QVERIFY(!host.getPageByType(1));
        QCOMPARE(host.getCurrentPageType(), 2);
    }

    void dragStartsOnlyInTheUpperBand_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("drags");
        QTest::newRow("y=28") << QPoint(10, 28) << int(Qt::LeftButton) << true;
        QTest::newRow("y=1") << QPoint(10, 1) << int(Qt::LeftButton) << true;
        QTest::newRow("y=29") << QPoint(10, 29) << int(Qt::LeftButton) << false;
        QTest::newRow("x=0") << QPoint(0, 10) << int(Qt::LeftButton) << false;
        QTest::newRow("right button") << QPoint(10, 10) << int(Qt::RightButton) << false;
    }

    void dragStartsOnlyInTheUpperBand()
    {
        QFETCH(QPoint, at);
        QFETCH(int, button);
        QFETCH(bool, drags);
        QMovePushButton handle;
        handle.setFixedSize(60, 40);
        QSignalSpy moves(&handle, &QMovePushButton::moveUI);
        press(&handle, at, Qt::MouseButton(button));
        QCOMPARE(handle.isPressed(), drags);
        moveTo(&handle, at + QPoint(5, 5));
        QCOMPARE(moves.count(), drags ? 1 : 0);
    }
};

HALVDESK_TEST_MAIN(TestShellPageHost)
#include "tst_shell_pagehost.moc"
