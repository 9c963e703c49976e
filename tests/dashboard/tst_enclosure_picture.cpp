// The enclosure picture: a frame per model, slot buttons on the bays, their
// looks and tooltips per disk state, the pop-up anchors.

#include "DashboardFixture.h"
#include "EnclosurePicture.h"
#include "PushButton.h"
#include "RuriRerUtilsServices.h"
#include "TestMain.h"

#include <QLayout>
#include <QSignalSpy>
#include <QTest>

using namespace halvdesk::test;

namespace {

// Checks EnclosurePicture by what it shows: which model's frame a product id brings up, where the
// slot buttons lie, how a button looks for a disk's state and where its pop-up is anchored. The
// state tests build a snapshot, fill bays through putDisk(), pass it to refresh() and then read
// the button's tooltip and style sheet. The geometry tests skip refresh() and put one frame on
// show with hideAll() and frame(model)->show(). Slot numbers count from 0 in the code and from 1
// in the tooltips.
_CONTROLLER_INFO record(quint16 productId, int bays)
{
    _CONTROLLER_INFO info = makeSnapshot(QStringLiteral("E1"), RURIRER_CONTROLLERTYPE_BRIDGE, productId);
    info.bayCount = quint16(bays);
    return info;
}

// Changes the snapshot in place and leaves the other slots as makeSnapshot() made them. The
// defaults, state 1 without error bits, are what slotLookFollowsDiskState() expects to read as
// "Good". The slot is not checked, so it must lie within sataPorts.
void putDisk(_CONTROLLER_INFO &info, int slot, unsigned char state = 1, unsigned short errorBits = 0)
{
    info.sataPorts[slot].state = state;
    info.sataPorts[slot].errorBits = errorBits;
}

/// A S.M.A.R.T. rule by attribute id: id 1 passes but notes a temperature warning, id 2 warns.
class TemperatureSoftenedSmart : public RuriRerUtilsServices
{
public:
    // The object installs itself for its own lifetime, so a test declares it before the picture
    // that consults it. The destructor sets the instance to null and does not put an earlier one
    // back.
    TemperatureSoftenedSmart() { RuriRerUtilsServices::setInstance(this); }
    ~TemperatureSoftenedSmart() override { RuriRerUtilsServices::setInstance(nullptr); }
    // Two results come back: the return value is the verdict, *level the temperature note. Id 1
    // gives 0 with level 2, id 2 gives 1 with level 0, other ids give 0 and 0. The level is
    // written without a null check, so the caller must pass a valid pointer.
    int smartAttributeStatus(const _SMART_ATTRIBUTE &entry, RURIRER_VENDOR_PRODUCT, unsigned char,
                             int *level) const override
    {
        *level = entry.id == 1 ? 2 : 0;
        return entry.id == 2 ? 1 : 0;
    }
};

} // namespace

class TestEnclosurePicture : public QObject
{
    Q_OBJECT

private slots:
    // Two product ids can lead to one frame: 0x13 and 0xE014 both expect KV73, 0x14 and 0xE015
    // both KV73R.
    void frameForEachProduct_data()
    {
        QTest::addColumn<int>("productId");
        QTest::addColumn<int>("model");
        QTest::newRow("KV-73") << 0x13 << int(EnclosurePicture::KV73);
        QTest::newRow("KV-73 long") << 0xE014 << int(EnclosurePicture::KV73);
        QTest::newRow("KV-73R short") << 0x14 << int(EnclosurePicture::KV73R);
        QTest::newRow("KV-73R long") << 0xE015 << int(EnclosurePicture::KV73R);
        QTest::newRow("KV-71") << 0xE013 << int(EnclosurePicture::KV71);
        QTest::newRow("PXA-B7KR") << 0x100 << int(EnclosurePicture::PXAB7KR);
        QTest::newRow("PXA-B7MKR") << 0x101 << int(EnclosurePicture::PXAB7MKR);
        QTest::newRow("KV-514CT") << 0x200 << int(EnclosurePicture::KV514CT);
        QTest::newRow("KV-516CT") << 0x201 << int(EnclosurePicture::KV516CT);
        QTest::newRow("KV-518CT") << 0x202 << int(EnclosurePicture::KV518CT);
        QTest::newRow("KV-518DT") << 0x203 << int(EnclosurePicture::KV518DT);
        // The -1 serves twice: visibleModel() must return it, and because it is below 0 the test
        // also expects refresh() to return false.
        QTest::newRow("unknown") << 0x999 << -1;
    }
    void frameForEachProduct()
    {
        QFETCH(int, productId);
        QFETCH(int, model);
        DashboardFixture fixture;
        EnclosurePicture picture;
        // A new picture already shows the KV-73 frame, so the rows for the other models are the
        // ones that prove a switch.
        QCOMPARE(picture.visibleModel(), int(EnclosurePicture::KV73));
        _CONTROLLER_INFO info = record(quint16(productId), 2);
        QCOMPARE(picture.refresh(info), model >= 0);
        QCOMPARE(picture.visibleModel(), model);
    }

    // Each slot button lies inside its model's picture, the bays drawn under it.
    void slotButtonsSitOnThePicture()
    {
        EnclosurePicture picture;
        picture.resize(190, 120);
        for (int model = 0; model < EnclosurePicture::ModelCount; ++model) {
            // Qt layouts give no room to hidden widgets, so one frame at a time is shown and
            // measured as if it were alone.
            picture.hideAll();
            picture.frame(model)->show();
            picture.show();
            // No event loop runs here, so pending layout work is forced. The outer layout goes
            // first because it sets the size that the frame's own layout then divides.
            picture.layout()->activate();
            picture.frame(model)->layout()->activate();
            QWidget *base = picture.basePicture(model);
            for (int slot = 0; slot < EnclosurePicture::slotCountOf(model); ++slot) {
                QWidget *button = picture.slotButton(model, slot);
                // Moves the button's position from the frame's coordinates to those of the base
                // picture. A button at (30, 25) in the frame with the picture at (10, 5) lies at
                // (20, 20) on the picture.
                const QRect rect(button->mapTo(picture.frame(model), QPoint(0, 0)) - base->pos(),
                                 button->size());
                // Setting the variable, even to an empty value, prints the measured rectangles;
                // the outcome of the test does not depend on it.
                if (qEnvironmentVariableIsSet("HALVDESK_DUMP_BAYS"))
                    qInfo("model %d slot %d: %d %d %d %d", model, slot, rect.x(), rect.y(), rect.width(),
                          rect.height());
                // A button may touch the picture's edge, since contains() counts the border as
                // inside. One pixel beyond it fails, and so does a button without a size.
                QVERIFY2(QRect(QPoint(0, 0), base->size()).contains(rect),
                         qPrintable(QStringLiteral("model %1 slot %2").arg(model).arg(slot)));
            }
        }
    }

    // The flat adapter's left button is slot 1, the right one slot 0.
    void flatAdapterButtonsAreSwapped()
    {
        EnclosurePicture picture;
        QSignalSpy clicks(&picture, &EnclosurePicture::slotClicked);
        Qcommon::PushButton *right = picture.slotButton(EnclosurePicture::PXAB7MKR, 0);
        Qcommon::PushButton *left = picture.slotButton(EnclosurePicture::PXAB7MKR, 1);
        picture.hideAll();
        picture.frame(EnclosurePicture::PXAB7MKR)->show();
        picture.show();
        // Comparing x() needs the frame to have been shown, because that is when its layout places
        // the buttons.
        QVERIFY(left->x() < right->x());
        left->click();
        right->click();
        QCOMPARE(clicks.size(), 2);
        // The signal carries the product id in decimal and the slot, joined by a comma: 0x101 is
        // 257. The left button was clicked first, so slot 1 comes first.
        QCOMPARE(clicks.at(0).at(0).toString(), QStringLiteral("257,1"));
        QCOMPARE(clicks.at(1).at(0).toString(), QStringLiteral("257,0"));
    }

    void slotLookFollowsDiskState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("errorBits");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("hand");
        QTest::newRow("empty") << 0 << 0 << QString() << 0 << false;
        QTest::newRow("good") << 1 << 0 << QStringLiteral("Disk 1: Good") << 1 << true;
        QTest::newRow("error bits") << 2 << 0x1 << QStringLiteral("Disk 1: Error") << 3 << true;
    }
    void slotLookFollowsDiskState()
    {
        QFETCH(int, state);
        QFETCH(int, errorBits);
        QFETCH(QString, toolTip);
        QFETCH(int, icon);
        QFETCH(bool, hand);
        DashboardFixture fixture;
        // The id must be the one record() writes into the snapshot, so that the registered
        // enclosure and the snapshot describe the same device.
        auto enclosure = DashboardFixture::enclosure(QStringLiteral("E1"), 0x13);
        fixture.registerEnclosures(QList<FakeEnclosurePtr>() << enclosure);
        EnclosurePicture picture;
        _CONTROLLER_INFO info = record(0x13, 4);
        putDisk(info, 0, uchar(state), ushort(errorBits));
        QVERIFY(picture.refresh(info));
        Qcommon::PushButton *button = picture.slotButton(EnclosurePicture::KV73, 0);
        QCOMPARE(button->toolTip(), toolTip);
        QCOMPARE(button->handCursorOnHover, hand);
        // The fake manager names the picture by slot, hover and state.
        QVERIFY2(button->styleSheet().contains(QStringLiteral("url(:/disk/0/0/%1)").arg(icon)),
                 qPrintable(button->styleSheet()));
        // The middle number is 1 for the hover picture: the "good" row expects both /0/0/1 and
        // /0/1/1. Both have to follow the state, or the slot would show another disk state under
        // the mouse.
        QVERIFY(button->styleSheet().contains(QStringLiteral("url(:/disk/0/1/%1)").arg(icon)));
    }

    // A KV-518CT reporting six bays restyles six slots only.
    void baysLimitTheRestyledSlots()
    {
        DashboardFixture fixture;
        fixture.registerEnclosures(QList<FakeEnclosurePtr>()
                                   << DashboardFixture::enclosure(QStringLiteral("E1"), 0x202, 6));
        EnclosurePicture picture;
        _CONTROLLER_INFO info = record(0x202, 6);
        // All eight slots get a disk, so an unchanged slot 6 can only come from the bay count and
        // not from a missing disk.
        for (int slot = 0; slot < 8; ++slot)
            putDisk(info, slot);
        QVERIFY(picture.refresh(info));
        // Slot 5 is the last of the six bays and slot 6 the first beyond them, which pins the
        // limit from both sides.
        QCOMPARE(picture.slotButton(EnclosurePicture::KV518CT, 5)->toolTip(), QStringLiteral("Disk 6: Good"));
        QCOMPARE(picture.slotButton(EnclosurePicture::KV518CT, 6)->toolTip(), QString());
        QVERIFY(picture.slotButton(EnclosurePicture::KV518CT, 6)
                    ->styleSheet()
                    .contains(QStringLiteral("ic_left_KL-E600S_n.png")));
    }

    // The mapping is a product id, written here in decimal or hex: 19 is 0x13, 256 is 0x100, 257
    // is 0x101 and 514 is 0x202. dx counts from the button's left edge, dy from its lower edge.
    void anchorOffsets_data()
    {
        QTest::addColumn<int>("mapping");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::newRow("KV-73") << 19 << int(EnclosurePicture::KV73) << -15 << 10;
        QTest::newRow("KV-73 long") << 0xE014 << int(EnclosurePicture::KV73) << -15 << 10;
        QTest::newRow("KV-73R") << 0xE015 << int(EnclosurePicture::KV73R) << -5 << 10;
        QTest::newRow("PXA-B7KR") << 256 << int(EnclosurePicture::PXAB7KR) << -15 << 0;
        QTest::newRow("PXA-B7MKR") << 257 << int(EnclosurePicture::PXAB7MKR) << -8 << 10;
        QTest::newRow("KV-518CT") << 514 << int(EnclosurePicture::KV518CT) << -15 << 10;
    }
    void anchorOffsets()
    {
        QFETCH(int, mapping);
        QFETCH(int, model);
        QFETCH(int, dx);
        QFETCH(int, dy);
        EnclosurePicture picture;
        picture.hideAll();
        picture.frame(model)->show();
        picture.show();
        QPoint anchor;
        QVERIFY(picture.diskAnchor(mapping, 1, anchor));
        QWidget *button = picture.slotButton(model, 1);
        const QPoint topLeft = button->mapToGlobal(QPoint(0, 0));
        // With the KV-73 row, a button at (100, 50) that is 40 high gives the anchor (85, 100):
        // 100 - 15 across and 50 + 40 + 10 down.
        QCOMPARE(anchor, QPoint(topLeft.x() + dx, topLeft.y() + button->height() + dy));
        // 21 is none of the product ids that have a frame, so no anchor may be reported.
        QVERIFY(!picture.diskAnchor(21, 0, anchor));
    }

    // A verdict that only a temperature note drives stays normal for a disk last shown normal, but
    // a disk last shown with a warning keeps it: what counts is that disk's own last look, not
    // what the same slot of the enclosure viewed before showed.
    void hysteresisIsPerEnclosure()
    {
        DashboardFixture fixture;
        TemperatureSoftenedSmart smart;
        EnclosurePicture picture;
        // Both enclosures get the same disk in slot 0 with the same two attributes, one noting a
        // temperature and one warning. Their ids are the only difference, so a different tooltip
        // must come from what is remembered per id.
        auto withVerdict = [](const QString &id) {
            _CONTROLLER_INFO info = makeSnapshot(id, RURIRER_CONTROLLERTYPE_BRIDGE, 0x13);
            info.bayCount = 4;
            putDisk(info, 0);
            info.smart.disks[0].attributes[0].id = 1;
            info.smart.disks[0].attributes[1].id = 2;
            return info;
        };
        _CONTROLLER_INFO first = withVerdict(QStringLiteral("A"));
        _CONTROLLER_INFO second = withVerdict(QStringLiteral("B"));
        // Seeds an earlier warning for A alone. B has no entry and therefore no warning to keep.
        picture.smartMemory().set(QStringLiteral("A"), 0, { DISK_STATUS_ICON_WARNING, 2 });
        picture.refresh(first);
        QCOMPARE(picture.slotButton(EnclosurePicture::KV73, 0)->toolTip(), QStringLiteral("Disk 1: Warning"));
        picture.refresh(second);
        QCOMPARE(picture.slotButton(EnclosurePicture::KV73, 0)->toolTip(), QStringLiteral("Disk 1: Good"));
        // The same button has just shown B as good. A must still read its own entry, which shows
        // that refreshing B did not overwrite it.
        picture.refresh(first);
        QCOMPARE(picture.slotButton(EnclosurePicture::KV73, 0)->toolTip(), QStringLiteral("Disk 1: Warning"));
    }

    // What a slot showed last belongs to that enclosure's disk, not to the slot number.
    void smartMemoryIsPerEnclosure()
    {
        DashboardFixture fixture;
        EnclosurePicture picture;
        // A reference, so set() below writes to the memory the picture itself uses.
        SmartStateMemory &memory = picture.smartMemory();
        memory.set(QStringLiteral("A"), 0, { DISK_STATUS_ICON_WARNING, 5 });
        // An enclosure without an entry answers with the no-disk look instead of A's warning for
        // the same slot.
        QCOMPARE(int(memory.get(QStringLiteral("B"), 0).shown), int(DISK_STATUS_ICON_NO_DISK));
        QCOMPARE(int(memory.get(QStringLiteral("A"), 0).shown), int(DISK_STATUS_ICON_WARNING));
        QCOMPARE(memory.get(QStringLiteral("A"), 0).bits, 5);
    }
};

HALVDESK_TEST_MAIN(TestEnclosurePicture)
#include "tst_enclosure_picture.moc"
