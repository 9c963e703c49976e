// The hint, disk and enclosure pop-ups.

#include "DashboardFixture.h"
#include "KavoToolTip.h"
#include "KavoToolTip2.h"
#include "KavoToolTip3.h"
#include "TestMain.h"
#include "device/SnapshotBuilder.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <cstring>

using namespace halvdesk::test;

// Drives the pop-ups through their show slots and reads the result back from their labels and
// rows. Where a DashboardFixture is used, it is declared before the pop-up, so the facade is there
// first and is destroyed after it.
class TestDashboardPopups : public QObject
{
    Q_OBJECT

private slots:
    void hintFlags_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("link");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        // The flag is a value to match and not a truth test: 2 behaves like 0, without a link and
        // with a mode switch flag of 0.
        QTest::newRow("2") << 2 << false;
    }
    void hintFlags()
    {
        QFETCH(int, flag);
        QFETCH(bool, link);
        QWidget window;
        KavoToolTip hint(&window);
        QSignalSpy help(&hint, &KavoToolTip::showHWSwitch);
        hint.slotShowUI(QStringLiteral("text"), flag, QPoint(10, 10));
        QCOMPARE(hint.textLabel()->text(), QStringLiteral("text"));
        QCOMPARE(!hint.linkLabel()->isHidden(), link);
        QCOMPARE(hint.modeSwitchFlag(), link ? 1 : 0);
        // Emitting the signal by hand works on a hidden label too. Rows 0 and 2 therefore show
        // that the hint itself holds the help signal back, not just that there is nothing to
        // click.
        emit hint.linkLabel()->linkActivated(QStringLiteral(" "));
        QCOMPARE(help.size(), link ? 1 : 0);
        QCOMPARE(hint.width(), 260);
    }

    void hintHasNoContextMenu()
    {
        QWidget window;
        KavoToolTip hint(&window);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1));
        // Called through QObject, where eventFilter is public, so the test does not depend on the
        // access the pop-up gives its override.
        QObject *filter = &hint;
        // A filter that returns true swallows the event. The link label therefore gets no context
        // menu event, while the same event passes on to the text label.
        QVERIFY(filter->eventFilter(hint.linkLabel(), &event));
        QVERIFY(!filter->eventFilter(hint.textLabel(), &event));
    }

    void diskRowsFollowTheMask_data()
    {
        QTest::addColumn<bool>("controller");
        QTest::addColumn<bool>("ssd");
        QTest::addColumn<int>("rows");
        // The disk here is an SSD as well, yet the bridge shows 6 rows. On the controller, an SSD
        // has one row more than an HDD, 8 against 7.
        QTest::newRow("bridge") << false << true << 6;
        QTest::newRow("controller SSD") << true << true << 8;
        QTest::newRow("controller HDD") << true << false << 7;
    }
    void diskRowsFollowTheMask()
    {
        QFETCH(bool, controller);
        QFETCH(bool, ssd);
        QFETCH(int, rows);
        DashboardFixture fixture;
        const auto media = ssd ? SnapshotBuilder::Media::Ssd : SnapshotBuilder::Media::Hdd;
        const _CONTROLLER_INFO info = (controller ? SnapshotBuilder::kv518ct() : SnapshotBuilder::kv73())
                                          .disk(0, SnapshotBuilder::kHdd4TB, media)
                                          .build();
        QWidget window;
        KavoToolTip2 popup(&window);
        popup.slotShowDiskInfoUI(info, 0, QPoint(10, 10));
        // Adds up bools, so the sum is the number of visible rows.
        int shown = 0;
        for (int row = 0; row < KavoToolTip2::RowCount; ++row)
            shown += popup.rowVisible(KavoToolTip2::Row(row));
        QCOMPARE(shown, rows);
        // Slots count from 0 but titles from 1, so slot 0 is named Disk 1.
        QCOMPARE(popup.titleLabel()->text(), QStringLiteral("Disk 1 Information"));
        QCOMPARE(popup.rowText(KavoToolTip2::RowDiskType),
                 ssd ? QStringLiteral("SSD") : QStringLiteral("HDD"));
    }

    void remainingLife_data()
    {
        QTest::addColumn<int>("life");
        QTest::addColumn<QString>("text");
        QTest::newRow("100") << 100 << QStringLiteral("100%");
        // 100 is the highest value that still reads as a percentage; 101 lies outside the range
        // and is shown as two dashes.
        QTest::newRow("101") << 101 << QStringLiteral("--");
    }
    void remainingLife()
    {
        QFETCH(int, life);
        QFETCH(QString, text);
        DashboardFixture fixture;
        _CONTROLLER_INFO info = SnapshotBuilder::kv518ct()
                                    .disk(0, SnapshotBuilder::kSsd1TB, SnapshotBuilder::Media::Ssd)
                                    .build();
        // Written into the finished snapshot, at the same slot index that is passed to the pop-up
        // below.
        info.sataPorts[0].remainingLife = life;
        QWidget window;
        KavoToolTip2 popup(&window);
        popup.slotShowDiskInfoUI(info, 0, QPoint(10, 10));
        QCOMPARE(popup.rowText(KavoToolTip2::RowLife), text);
    }

    // An error shows in the status row; the S.M.A.R.T. row has no error form.
    void errorStatusWarningSmart()
    {
        DashboardFixture fixture;
        _CONTROLLER_INFO info = SnapshotBuilder::kv73().disk(0).diskErrors(0, 0x4).build();
        QWidget window;
        KavoToolTip2 popup(&window);
        popup.slotShowDiskInfoUI(info, 0, QPoint(10, 10));
        QVERIFY(popup.rowText(KavoToolTip2::RowStatus).contains(QStringLiteral("Error")));
        QVERIFY(popup.statusStyle().contains(QStringLiteral("#FF4545")));
        QVERIFY(!popup.rowText(KavoToolTip2::RowSmart).contains(QStringLiteral("Error")));
    }

    void enclosureRowsPerCapabilities_data()
    {
        QTest::addColumn<int>("productId");
        QTest::addColumn<int>("capabilities");
        QTest::addColumn<QList<int>>("rows");
        using R = KavoToolTip3;
        // This is the one row whose mask contains 0x800, so it is the one row in which the
        // temperature is expected to be a link.
        QTest::newRow("controller") << 0x202 << 0x71FE97E
                                    << QList<int> { R::Health,      R::Model, R::Serial, R::Firmware, R::Bus,
                                                    R::Temperature, R::Fan,   R::CpuFan, R::FanMode };
        QTest::newRow("KV-73") << 0x13 << 0x107F
                               << QList<int> { R::Health, R::Model,       R::Serial, R::Firmware,
                                               R::Bus,    R::Temperature, R::Fan };
        // Two numbered fan rows take the place of the single Fan row that the 0x13 enclosure above
        // has.
        QTest::newRow("KV-73R 0x14") << 0x14 << 0xFF
                                     << QList<int> { R::Health, R::Model,       R::Serial, R::Firmware,
                                                     R::Bus,    R::Temperature, R::Fan1,   R::Fan2 };
        // An adapter has no health, temperature or fan rows, and its list starts with the
        // manufacturer.
        QTest::newRow("adapter") << 0x101 << 0x18
                                 << QList<int> { R::Manufacturer, R::Model, R::Serial, R::Firmware, R::Bus };
    }
    void enclosureRowsPerCapabilities()
    {
        QFETCH(int, productId);
        QFETCH(int, capabilities);
        QFETCH(QList<int>, rows);
        DashboardFixture fixture;
        auto enclosure = DashboardFixture::enclosure(QStringLiteral("E1"), quint16(productId));
        // Replaces the mask that the fixture's helper filled in. This comes before registration,
        // so the facade and the snapshot given to the pop-up agree.
        enclosure->editSnapshot([&](_CONTROLLER_INFO &info) { info.capabilities = quint32(capabilities); });
        fixture.registerEnclosures(QList<FakeEnclosurePtr>() << enclosure);
        QWidget window;
        KavoToolTip3 popup(&window);
        popup.slotShowDeviceInfoUI(enclosure->snapshot(), QPoint(10, 10), QStringLiteral("E #1"));
        // Rows are gathered in rising enum order, so the expected lists above must be written in
        // that order as well.
        QList<int> shown;
        for (int row = 0; row < KavoToolTip3::RowCount; ++row) {
            if (popup.rowVisible(KavoToolTip3::Row(row)))
                shown << row;
        }
        QCOMPARE(shown, rows);
        QCOMPARE(popup.temperatureIsLink(), bool(capabilities & 0x800));
        if (productId == 0x101)
            QCOMPARE(popup.rowText(KavoToolTip3::Manufacturer), QStringLiteral("Zelk"));
    }

    // The firmware the pop-up names is the one the firmware page names: without a release that
    // matches, a bridge enclosure's chips.
    void firmwareAsTheFirmwarePageShowsIt()
    {
        DashboardFixture fixture;
        auto enclosure = DashboardFixture::enclosure(QStringLiteral("E1"), 0x13);
        enclosure->firmware.setComponentVersions({ { FW_FILE_JMB393, QStringLiteral("0.110-913") },
                                                   { FW_FILE_JMS576, QStringLiteral("1.02.03.04") } });
        fixture.registerEnclosures(QList<FakeEnclosurePtr>() << enclosure);
        QWidget window;
        KavoToolTip3 popup(&window);
        popup.slotShowDeviceInfoUI(enclosure->snapshot(), QPoint(10, 10), QStringLiteral("E #1"));
        QCOMPARE(popup.rowText(KavoToolTip3::Firmware),
                 QStringLiteral("JMB393 0.110-913, JMS576 1.02.03.04"));
    }

    void temperatureText()
    {
        // 37 * 9 / 5 + 32 is 98.6, and the text says 98: the fraction is dropped, not rounded up.
        QCOMPARE(KavoToolTip3::temperatureText(37), QString::fromUtf8("37°C/ 98°F"));
        QCOMPARE(KavoToolTip3::temperatureText(0), QString::fromUtf8("0°C/ 32°F"));
    }

    void faultBitColours_data()
    {
        QTest::addColumn<int>("faults");
        QTest::addColumn<QString>("health");
        QTest::addColumn<bool>("orange");
        QTest::newRow("none") << 0 << QStringLiteral("Good") << false;
        // The health text tells an error from a warning, but the colour does not: every row with a
        // fault expects the same orange.
        QTest::newRow("temperature error") << 0x2 << QStringLiteral("Error") << true;
        QTest::newRow("temperature warning") << 0x4 << QStringLiteral("Warning") << true;
        QTest::newRow("bit 9") << 0x200 << QStringLiteral("Warning") << true;
    }
    void faultBitColours()
    {
        QFETCH(int, faults);
        QFETCH(QString, health);
        QFETCH(bool, orange);
        DashboardFixture fixture;
        auto enclosure = DashboardFixture::enclosure(QStringLiteral("E1"), 0x13);
        // Zeroed first, so the fault bits are the only thing that sets one row apart from another.
        _RURIRER_SYSTEM_INFO system {};
        system.faultBits = quint32(faults);
        enclosure->setSystemInfo(system);
        fixture.registerEnclosures(QList<FakeEnclosurePtr>() << enclosure);
        // The faults are set on the fake and not in the snapshot handed to the pop-up. This
        // refresh comes after registration and before the pop-up is shown, so that the facade has
        // them by then.
        fixture.api->updateSystemInfo();
        QWidget window;
        KavoToolTip3 popup(&window);
        popup.slotShowDeviceInfoUI(enclosure->snapshot(), QPoint(10, 10), QStringLiteral("E #1"));
        QCOMPARE(popup.rowText(KavoToolTip3::Health), health);
        QCOMPARE(popup.rowStyle(KavoToolTip3::Health).contains(QStringLiteral("#F9962D")), orange);
    }

    void fanDialogAnswerKeepsTheMode()
    {
        DashboardFixture fixture;
        auto enclosure = DashboardFixture::enclosure(QStringLiteral("E1"), 0x202);
        enclosure->editSnapshot([](_CONTROLLER_INFO &info) { info.capabilities = 0x71FE97E; });
        fixture.registerEnclosures(QList<FakeEnclosurePtr>() << enclosure);
        QWidget window;
        KavoToolTip3 popup(&window);
        bool accept = true;
        // Takes the place of the real dialog. The choice comes back through the reference and the
        // return value says whether it was accepted, so the pop-up should end up with mode 3.
        popup.fanSetting = [&accept](const QString &, int, int &chosen) {
            chosen = 3;
            return accept;
        };
        popup.slotShowDeviceInfoUI(enclosure->snapshot(), QPoint(10, 10), QStringLiteral("E #1"));
        // Invoking by name reaches the slot whatever its access. On the same thread the call runs
        // directly, so the mode can be checked on the next line.
        QMetaObject::invokeMethod(&popup, "showFANSpeedSetting");
        QCOMPARE(popup.fanMode(), 3);
    }

    void popupClosesWithItsEnclosure_data()
    {
        QTest::addColumn<bool>("diskPopup");
        QTest::addColumn<bool>("anotherDevice"); // another device (another MAC) under its id, else none
        QTest::newRow("enclosure pop-up, enclosure gone") << false << false;
        QTest::newRow("enclosure pop-up, another device under its id") << false << true;
        QTest::newRow("disk pop-up, enclosure gone") << true << false;
        QTest::newRow("disk pop-up, another device under its id") << true << true;
    }
    // A pop-up showing an enclosure closes as that enclosure leaves, and its links open nothing for it; the
    // same links open their dialogs while it is there.
    void popupClosesWithItsEnclosure()
    {
        QFETCH(bool, diskPopup);
        QFETCH(bool, anotherDevice);
        DashboardFixture fixture;
        // Both enclosures made here have the same id and product, so the MAC is what tells one
        // device from the other.
        const auto make = [](const char *mac) {
            auto enclosure = DashboardFixture::enclosure(QStringLiteral("E1"), 0x202);
            enclosure->editSnapshot([mac](_CONTROLLER_INFO &info) {
                info.capabilities = 0x71FE97E;
                // Copies as many bytes as the field holds, so the string passed in must be at
                // least that long, counting its terminator.
                std::memcpy(info.macAddress, mac, sizeof info.macAddress);
            });
            return enclosure;
        };
        auto enclosure = make("02:5A:4C:4B:00:01");
        fixture.registerEnclosures(QList<FakeEnclosurePtr>() << enclosure);
        QWidget window;
        KavoToolTip2 disk(&window);
        KavoToolTip3 device(&window);
        int opened = 0;
        disk.smartDialog = [&opened](const QString &, _CONTROLLER_INFO *, int, bool) { ++opened; };
        // The comma expression counts the call and then returns false, so the dialog counts as
        // declined and the fan mode is left alone.
        device.fanSetting = [&opened](const QString &, int, int &) { return ++opened, false; };
        // The cast gives both branches a common type; the compiler would not find the shared base
        // class of two different pop-up pointers by itself.
        InfoPopupFrame *popup = diskPopup ? static_cast<InfoPopupFrame *>(&disk) : &device;
        const char *link = diskPopup ? "showAdvDisk" : "showFANSpeedSetting";
        // Uses the test's own enclosure pointer, which stays valid after the facade has dropped
        // the enclosure. That is how the pop-up can be shown again below for a device that is
        // gone.
        const auto show = [&] {
            if (diskPopup)
                disk.slotShowDiskInfoUI(enclosure->snapshot(), 0, QPoint(10, 10));
            else
                device.slotShowDeviceInfoUI(enclosure->snapshot(), QPoint(10, 10), QStringLiteral("E #1"));
        };
        show();
        QVERIFY(popup->isVisible());
        // Proves first that the link does open its dialog. Without this, the later check that the
        // count stays at 1 would also pass for a link that does nothing at all.
        QMetaObject::invokeMethod(popup, link);
        QCOMPARE(opened, 1);

        // Created after the first show, so it counts just the closing that the change of
        // enclosures brings about.
        QSignalSpy hidden(popup, &InfoPopupFrame::hideTooltip);
        QList<FakeEnclosurePtr> now;
        if (anotherDevice)
            now << make("02:5A:4C:4B:00:09");
        // With no other device the list is empty, which also sets the facade's init state to
        // false.
        fixture.registerEnclosures(now);
        // Runs the event loop while it waits, since the pop-up may close some time after the
        // registration call has returned.
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(hidden.size(), 1);
        if (anotherDevice)
            return;
        // Shown again as it was, for the enclosure that left: its link opens nothing, and it closes.
        show();
        // The count must stay at 1. Unlike above, nothing waits here: the pop-up has to be closed
        // by the time the call returns.
        QMetaObject::invokeMethod(popup, link);
        QCOMPARE(opened, 1);
        QVERIFY(!popup->isVisible());
    }

    // The window's shape is the panel and its arrow: beside the arrow the screen shows
    // through, with or without a compositing window manager.
    void popupShapeLeavesTheArrowsSidesOut()
    {
        DashboardFixture fixture;
        auto enclosure = DashboardFixture::enclosure(QStringLiteral("E1"), 0x202);
        fixture.registerEnclosures(QList<FakeEnclosurePtr>() << enclosure);
        QWidget window;
        KavoToolTip2 disk(&window);
        disk.slotShowDiskInfoUI(enclosure->snapshot(), 0, QPoint(10, 10));
        KavoToolTip3 device(&window);
        device.slotShowDeviceInfoUI(enclosure->snapshot(), QPoint(10, 10), QStringLiteral("E #1"));
        for (const QWidget *popup : { static_cast<QWidget *>(&disk), static_cast<QWidget *>(&device) }) {
            const QRegion mask = popup->mask();
            // An empty mask means that none was set and the window is a full rectangle. It would
            // also pass the next check, as an empty region contains no point, so it is ruled out
            // first.
            QVERIFY2(!mask.isEmpty(), popup->metaObject()->className());
            // The top left corner lies beside the arrow and must be cut out, while the centre and
            // the bottom right corner belong to the panel.
            QVERIFY(!mask.contains(QPoint(0, 0)));
            QVERIFY(mask.contains(QPoint(popup->width() / 2, popup->height() / 2)));
            QVERIFY(mask.contains(QPoint(popup->width() - 1, popup->height() - 1)));
        }
    }

    // A pop-up that would reach past the screen is moved back onto it.
    void popupsStayOnScreen()
    {
        DashboardFixture fixture;
        QWidget window;
        KavoToolTip hint(&window);
        // The position is far beyond any real screen. The checks ask that both coordinates were
        // pulled back, not for an exact place, which would depend on the display.
        hint.slotShowUI(QStringLiteral("text"), 0, QPoint(100000, 100000));
        QVERIFY(hint.x() < 100000);
        QVERIFY(hint.y() < 100000);
    }
};

HALVDESK_TEST_MAIN(TestDashboardPopups)
#include "tst_dashboard_popups.moc"
