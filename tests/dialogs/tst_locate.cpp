// The locate dialog on a fake bridge enclosure with a short tick: LED phases that
// continue across dialogs, every way of stopping, and an enclosure that leaves.

#include "LocateNAS.h"
#include "OptionFixture.h"
#include "PushButton.h"
#include "TestMain.h"
#include "Wait.h"

#include <QLabel>

using namespace optiontest;

namespace {

const QString kLed = QStringLiteral("setVendorLEDSettings");
const QString kBuzzer = QStringLiteral("setVendorSetBuzzer");

QString led(int state)
{
    return kLed + QStringLiteral("(%1)").arg(state);
}

QString buzzer(int state)
{
    return kBuzzer + QStringLiteral("(%1)").arg(state);
}

/// The LED and buzzer calls of @p enclosure, in order.
QStringList locateCalls(const FakeEnclosurePtr &enclosure)
{
    QStringList calls
        = enclosure->calls().filter(QRegularExpression(QStringLiteral("^(%1|%2)\\(").arg(kLed, kBuzzer)));
    return calls;
}

} // namespace

class TestLocate : public QObject
{
    Q_OBJECT

private slots:
    void blinkPhaseContinuesAcrossDialogs()
    {
        OptionFixture f;
        const bool startPhase = LocateNAS::blinkPhase();
        const int first = startPhase ? 2 : 1;
        const int second = startPhase ? 1 : 2;
        {
            LocateNAS dialog(QStringLiteral("BR-1"), QStringLiteral("KV-73 #1"), 0x13);
            dialog.show();
            dialog.setTickInterval(5);
            QVERIFY(waitUntil([&] { return f.bridge->callCount(kLed) >= 3; }));
            dialog.findChild<Qcommon::PushButton *>(QStringLiteral("stopButton"))->click();
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
        QCOMPARE(locateCalls(f.bridge),
                 (QStringList { led(first), buzzer(1), led(second), buzzer(1), led(first), buzzer(1), led(0),
                                buzzer(0) }));
        f.bridge->clearCalls();
        LocateNAS again(QStringLiteral("BR-1"), QStringLiteral("KV-73 #1"), 0x13);
        again.show();
        again.setTickInterval(5);
        QVERIFY(waitUntil([&] { return f.bridge->callCount(kLed) >= 1; }));
        again.reject();
        QCOMPARE(locateCalls(f.bridge).first(), led(second));
    }

    void everyStopRestoresAndReenablesTheTray_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Stop") << "stop";
        QTest::newRow("header close button") << "close";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("window close") << "closeEvent";
    }
    void everyStopRestoresAndReenablesTheTray()
    {
        QFETCH(QString, how);
        OptionFixture f;
        f.host.deviceNames.insert(QStringLiteral("BR-1"), QStringLiteral("KV-73 #1"));
        LocateNAS dialog(QStringLiteral("BR-1"), QStringLiteral("KV-73 #1"), 0x13);
        dialog.show();
        QCOMPARE(f.host.closeActions(),
                 (QList<QPair<bool, QString>> { { false, QStringLiteral("KV-73 #1") } }));
        if (how == QLatin1String("stop"))
            dialog.findChild<Qcommon::PushButton *>(QStringLiteral("stopButton"))->click();
        else if (how == QLatin1String("close"))
            dialog.findChild<Qcommon::PushButton *>(QStringLiteral("closeButton"))->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        QVERIFY(dialog.isStopped());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(locateCalls(f.bridge), (QStringList { led(0), buzzer(0) }));
        QCOMPARE(f.host.closeActions().last(), qMakePair(true, QStringLiteral("KV-73 #1")));
        QVERIFY(!dialog.findChild<Qcommon::PushButton *>(QStringLiteral("stopButton"))->isEnabled());
    }

    void enclosureRemovedStopsWithoutCommands()
    {
        OptionFixture f;
        LocateNAS dialog(QStringLiteral("BR-1"), QString(), 0x13);
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("locatingLine"))
                    ->text()
                    .startsWith(QStringLiteral("Locating -- ")));
        QCOMPARE(f.host.closeActions(), (QList<QPair<bool, QString>> { { false, QString() } }));
        dialog.show();
        f.family.setEnclosures({ f.controller });
        f.api->initializeAllControllerInfo();
        QVERIFY(!f.api->isDeviceExisted(QStringLiteral("BR-1")));
        f.bridge->clearCalls();
        dialog.setTickInterval(5);
        QVERIFY(waitUntil([&] { return dialog.isStopped(); }));
        QVERIFY(locateCalls(f.bridge).isEmpty());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(f.host.closeActions().last().first, true);
    }

    void dragsFromAnywhere()
    {
        OptionFixture f;
        LocateNAS dialog(QStringLiteral("BR-1"), QStringLiteral("KV-73 #1"), 0x13);
        dialog.move(50, 50);
        dialog.show();
        const QPoint inside(dialog.width() / 2, dialog.height() - 10);
        QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, inside);
        QVERIFY(dialog.isDragging());
        QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, inside);
        dialog.reject();
    }
};

HALVDESK_TEST_MAIN(TestLocate)
#include "tst_locate.moc"
