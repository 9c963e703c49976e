// The shared dialog frame: where a press starts a drag, dragging, placement on the
// screen and over the main window, the resizable variant's minimum size, and link
// labels without a context menu.

#include "FakeWidgetHost.h"
#include "PushButton.h"
#include "RuriRerFrameDialog.h"
#include "RuriRerResizableDialog.h"
#include "TestMain.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace {

/// A frame dialog with a title and a body of a given size.
class SampleDialog : public RuriRerFrameDialog
{
public:
    // DragArea defaults to the header band, so a test that wants to drag from the body has to pass
    // Anywhere.
    explicit SampleDialog(Placement placement, DragArea area = DragArea::HeaderBand)
        : RuriRerFrameDialog(placement)
    {
        setDragArea(area);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        // Without the zero margins and this fixed strip, the header row would start at a different
        // height inside the dialog.
        column->addSpacing(4);
        column->addLayout(headerRow(QStringLiteral("Sample"), false));
        link = new QLabel(QStringLiteral("<a href=\"x\">link</a>"), this);
        column->addWidget(link);
        column->addLayout(applyButtonRow());
        // The press points in pressStartsDrag are measured against exactly this size: x 399 and y
        // 199 are the last pixels inside. Changing it means changing those rows and the centring
        // numbers in placedOverMainWindow too.
        setFixedSize(400, 200);
        // After this call the dialog's event filter swallows context menu events for the label,
        // which linkLabelHasNoContextMenu checks by calling the filter itself.
        suppressContextMenu(link);
    }
    // A child of the dialog and deleted with it; public so that a test can name it as the watched
    // object.
    QLabel *link = nullptr;
};

// Delivers one mouse event synchronously, so its effect can be checked on the next line without
// running the event loop. The global point is taken from where the widget stands at the moment of
// the call.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &local, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

/// Presses at @p from, moves by @p delta and releases; the global positions follow the widget's placement at
/// the press.
void drag(QWidget *widget, const QPoint &from, const QPoint &delta, Qt::MouseButton button = Qt::LeftButton)
{
    // Taken once, before the press. The dialog moves while it is dragged, so mapping again after
    // the move event would add the dialog's own shift to the cursor position.
    const QPoint globalFrom = widget->mapToGlobal(from);
    QMouseEvent press(QEvent::MouseButtonPress, from, globalFrom, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    // A move names no button of its own, but lists the held one in the buttons state, as Qt does
    // for real moves during a drag.
    QMouseEvent move(QEvent::MouseMove, from + delta, globalFrom + delta, Qt::NoButton, button,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    // On a release the button is named as the cause and is already missing from the held buttons,
    // the reverse of the move event above.
    QMouseEvent release(QEvent::MouseButtonRelease, from + delta, globalFrom + delta, button, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace

// Each test builds its own dialog on the stack, so no window state carries over from one test or
// data row to the next.
class TestDialogFrame : public QObject
{
    Q_OBJECT

private slots:
    // The rows sit on both sides of each limit. In the header band y 0 is out, 1 and 28 are in and
    // 29 is out, while x 399 is in and x 400 is out. With Anywhere, y 199 is in and y 200 is out.
    void pressStartsDrag_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<bool>("anywhere");
        QTest::addColumn<bool>("drags");
        QTest::newRow("border line y 0") << QPoint(50, 0) << false << false;
        QTest::newRow("below the band y 29") << QPoint(50, 29) << false << false;
        QTest::newRow("top-left inside (1,1)") << QPoint(1, 1) << false << true;
        QTest::newRow("band's far corner (w-1,28)") << QPoint(399, 28) << false << true;
        QTest::newRow("right border x w") << QPoint(400, 10) << false << false;
        // This point is used twice, so the drag area alone decides the different results.
        QTest::newRow("body, header only") << QPoint(200, 150) << false << false;
        QTest::newRow("body, anywhere") << QPoint(200, 150) << true << true;
        QTest::newRow("bottom line, anywhere") << QPoint(200, 199) << true << true;
        QTest::newRow("below, anywhere") << QPoint(200, 200) << true << false;
    }
    void pressStartsDrag()
    {
        QFETCH(QPoint, press);
        QFETCH(bool, anywhere);
        QFETCH(bool, drags);
        const auto area
            = anywhere ? RuriRerFrameDialog::DragArea::Anywhere : RuriRerFrameDialog::DragArea::HeaderBand;
        // The rule is checked as a pure function first; if that fails, the mouse part below is not
        // reached and the fault is known to lie in the rule.
        QCOMPARE(RuriRerFrameDialog::startsDrag(press, QSize(400, 200), area), drags);

        // The same through real mouse events.
        SampleDialog dialog(RuriRerFrameDialog::Placement::NotMoved, area);
        dialog.move(100, 100);
        dialog.show();
        drag(&dialog, press, QPoint(30, 20));
        // A drag shifts the dialog by the cursor's delta: 100 + 30 and 100 + 20 give (130, 120). A
        // press outside the area leaves it at (100, 100).
        QCOMPARE(dialog.pos(), drags ? QPoint(130, 120) : QPoint(100, 100));
        // Holds for both outcomes: the release has to end a drag, and a refused press must not
        // leave one pending.
        QVERIFY(!dialog.isDragging());
    }

    void rightButtonAndPlainMovesDoNotDrag()
    {
        SampleDialog dialog(RuriRerFrameDialog::Placement::NotMoved);
        dialog.move(100, 100);
        dialog.show();
        // (50, 10) lies inside the header band, so the button is the one reason for the dialog to
        // stay where it is.
        drag(&dialog, QPoint(50, 10), QPoint(30, 20), Qt::RightButton);
        QCOMPARE(dialog.pos(), QPoint(100, 100));
        // A move with no button held, again inside the band. It would shift the dialog if the
        // refused right-button press had left a drag behind.
        sendMouse(&dialog, QEvent::MouseMove, QPoint(60, 15), Qt::NoButton, Qt::NoButton);
        QCOMPARE(dialog.pos(), QPoint(100, 100));
    }

    void placedOnPrimaryScreen()
    {
        FakeWidgetHost host;
        QWidget main;
        // The main window is given a place of its own, so that centring on it instead of on the
        // screen would show in the result.
        main.setGeometry(1200, 700, 300, 200);
        host.widget = &main;
        SampleDialog dialog(RuriRerFrameDialog::Placement::Screen);
        dialog.show();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(dialog.geometry().center(), screen.center());
    }

    void placedOverMainWindow()
    {
        FakeWidgetHost host;
        QWidget main;
        // Odd positions and sizes make the rounding visible: half of 801 is taken as 400 and half
        // of 601 as 300.
        main.move(101, 51);
        main.resize(801, 601);
        host.widget = &main; // hidden: the dialog still centres on it
        SampleDialog dialog(RuriRerFrameDialog::Placement::MainWindow);
        dialog.show();
        // Main window origin plus half its size, minus half the dialog's 400 x 200. That gives x
        // 101 + 400 - 200 = 301 and y 51 + 300 - 100 = 251.
        QCOMPARE(dialog.pos(), QPoint(101 + 400 - 200, 51 + 300 - 100));
    }

    void staysAboveTheMainWindowItBlocks_data()
    {
        // The placement travels as an int, which needs no metatype declaration, and is cast back
        // to the enum where the dialog is built.
        QTest::addColumn<int>("placement");
        QTest::addColumn<bool>("resizable");
        QTest::newRow("over the main window") << int(RuriRerFrameDialog::Placement::MainWindow) << false;
        QTest::newRow("on the screen") << int(RuriRerFrameDialog::Placement::Screen) << false;
        QTest::newRow("not moved") << int(RuriRerFrameDialog::Placement::NotMoved) << false;
        QTest::newRow("resizable") << int(RuriRerFrameDialog::Placement::Screen) << true;
    }

    void staysAboveTheMainWindowItBlocks()
    {
        // Without a transient parent a window manager raises the main window over its own modal
        // dialog when the main window is clicked: the dialog looks closed, the window is blocked.
        // X11 is told the transient parent only of a window of a dialog's type.
        QFETCH(int, placement);
        QFETCH(bool, resizable);
        FakeWidgetHost host;
        QWidget main;
        main.setGeometry(100, 100, 500, 400);
        host.widget = &main;
        // Showing the window gives it a native window handle. Without one, the comparison below
        // would have a null pointer on its right side and prove nothing.
        main.show();
        // Held through the base class, so the plain and the resizable dialog go through the same
        // checks.
        std::unique_ptr<RuriRerFrameDialog> dialog;
        if (resizable)
            dialog = std::make_unique<RuriRerResizableDialog>(RuriRerFrameDialog::Placement(placement));
        else
            dialog = std::make_unique<SampleDialog>(RuriRerFrameDialog::Placement(placement));
        dialog->show();
        // The handle exists once the dialog has been shown; the transient parent is read through
        // it below, so a null one has to stop the test here.
        QVERIFY(dialog->windowHandle());
        QCOMPARE(dialog->windowType(), Qt::Dialog);
        QCOMPARE(dialog->windowHandle()->transientParent(), main.windowHandle());
        QVERIFY(dialog->windowFlags().testFlag(Qt::CustomizeWindowHint));
    }

    void notMovedKeepsItsPlace()
    {
        SampleDialog dialog(RuriRerFrameDialog::Placement::NotMoved);
        dialog.move(33, 44);
        dialog.show();
        QCOMPARE(dialog.pos(), QPoint(33, 44));
    }

    void linkLabelHasNoContextMenu()
    {
        SampleDialog dialog(RuriRerFrameDialog::Placement::NotMoved);
        // eventFilter is public in QObject, so calling it through a base pointer works whatever
        // access the dialog class gives its override.
        QObject *filter = &dialog;
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2));
        QVERIFY(filter->eventFilter(dialog.link, &event));
        // Other events must pass through the filter, or the label would lose its hover and click
        // handling along with the menu.
        QEvent other(QEvent::Enter);
        QVERIFY(!filter->eventFilter(dialog.link, &other));
    }

    void applyRowStartsDisabledAndCancelRejects()
    {
        SampleDialog dialog(RuriRerFrameDialog::Placement::NotMoved);
        QVERIFY(!dialog.applyButton()->isEnabled());
        QCOMPARE(dialog.applyButton()->text(), QStringLiteral("Apply"));
        dialog.show();
        dialog.cancelButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void resizableStopsAtMinimum_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expected");
        QTest::addColumn<QPoint>("follow"); // which coordinates follow the cursor
        // Starts at (100, 100), 1000 x 700. A position that follows the cursor is computed from
        // screen points, so it also moves by the width of the system frame.
        QTest::newRow("left edge inwards past the minimum")
            << QPoint(2, 300) << QPoint(300, 0) << QRect(100, 100, 900, 700) << QPoint(0, 0);
        // The left edge follows the cursor from the press point, 2 px inside the frame.
        QTest::newRow("left edge outwards")
            << QPoint(2, 300) << QPoint(-50, 0) << QRect(52, 100, 1050, 700) << QPoint(1, 0);
        // Pulling the bottom-right corner changes the size alone: 1000 + 20 by 700 + 30, with the
        // origin still at (100, 100).
        QTest::newRow("bottom-right corner")
            << QPoint(998, 698) << QPoint(20, 30) << QRect(100, 100, 1020, 730) << QPoint(0, 0);
        // The same limit for the height: 700 - 200 = 500 is below the minimum, so 600 is expected
        // and y stays at 100.
        QTest::newRow("top edge past the minimum")
            << QPoint(500, 1) << QPoint(0, 200) << QRect(100, 100, 1000, 600) << QPoint(0, 0);
        // A press away from the edges drags the whole dialog, so both coordinates follow the
        // cursor and the size stays the same.
        QTest::newRow("inside moves")
            << QPoint(500, 300) << QPoint(10, 20) << QRect(110, 120, 1000, 700) << QPoint(1, 1);
    }
    void resizableStopsAtMinimum()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        QFETCH(QPoint, follow);
        RuriRerResizableDialog dialog(RuriRerFrameDialog::Placement::NotMoved);
        dialog.setGeometry(100, 100, 1000, 700);
        dialog.show();
        dialog.move(100, 100);
        // geometry() leaves the window frame out and pos() includes it, so the difference is the
        // width of the frame at the left and the top. It is (0, 0) on a platform that draws no
        // frame.
        const QPoint frame = dialog.geometry().topLeft() - dialog.pos();
        // A follow value of 1 adds the frame offset to that coordinate and 0 leaves it alone, so
        // the rows hold with and without a system frame.
        expected.translate(frame.x() * follow.x(), frame.y() * follow.y());
        QCOMPARE(dialog.minimumSize(), QSize(900, 600));
        QVERIFY(dialog.isSizeGripEnabled());
        drag(&dialog, press, delta);
        QCOMPARE(QRect(dialog.pos(), dialog.size()), expected);
        // After the release no edge may still be held, or the next mouse move would go on
        // resizing.
        QCOMPARE(dialog.resizer().region(), WindowDragResizer::Inside);
    }
};

HALVDESK_TEST_MAIN(TestDialogFrame)
#include "tst_dialog_frame.moc"
