// Every dialog whose Apply finds its enclosure or RAID group gone says so and sends nothing, neither to
// it nor to the enclosure shown in its place: it never closes as a change made. Two enclosures, the
// first of which leaves while its dialog is open.

#include "FakeClock.h"
#include "TestMain.h"
#include "device/RaidPageFixture.h"

#include "BuzzerSetting.h"
#include "CreateRAID.h"
#include "DeviceNaming.h"
#include "FanSetting.h"
#include "PrioritySetting.h"
#include "RaidScrubbing.h"
#include "TempAlertSetting.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <memory>

using namespace halvdesk::test;

namespace {
const QString kGone = QStringLiteral("GONE-1");
const QString kStays = QStringLiteral("STAYS-2");
const QString kEnclosureGone = QStringLiteral("is no longer connected, so nothing was changed.");
const QString kGroupGone = QStringLiteral("is no longer on");

enum class Kind { Priority, PriorityGroupGone, Fan, Buzzer, Naming, Temperature, Scrubbing, Creation };

/// Six disks, a mirror on the first two unless @p bare (a group to create on).
_CONTROLLER_INFO snapshot(const QString &id, bool bare)
{
    SnapshotBuilder builder = SnapshotBuilder::kv518ct(id);
    builder.disks({ 0, 1, 2, 3, 4, 5 }, SnapshotBuilder::kSsd1TB, SnapshotBuilder::Media::Ssd);
    if (!bare)
        builder.group(0, RURIRER_RAIDTYPE_RAID1, { 0, 1 });
    return builder.build();
}

/// The changes an enclosure was sent: its calls that set, configure or create something.
QStringList changesOf(const FakeEnclosurePtr &enclosure)
{
    QStringList changes;
    for (const QString &call : enclosure->calls()) {
        if (call.startsWith(QLatin1String("set")) || call.startsWith(QLatin1String("configRaid"))
            || call.startsWith(QLatin1String("updateSSD")))
            changes << call;
    }
    return changes;
}
} // namespace

Q_DECLARE_METATYPE(Kind)

class GoneTargetTest : public QObject
{
    Q_OBJECT

private slots:
    void applyOnAGoneTargetIsTold_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("enclosureLeaves");
        QTest::addColumn<QString>("told");
        QTest::newRow("resync priority, enclosure gone") << Kind::Priority << true << kEnclosureGone;
        QTest::newRow("resync priority, group gone") << Kind::PriorityGroupGone << false << kGroupGone;
        QTest::newRow("fan mode") << Kind::Fan << true << kEnclosureGone;
        QTest::newRow("audio alert") << Kind::Buzzer << true << kEnclosureGone;
        QTest::newRow("name") << Kind::Naming << true << kEnclosureGone;
        QTest::newRow("temperature threshold") << Kind::Temperature << true << kEnclosureGone;
        QTest::newRow("scrubbing schedule") << Kind::Scrubbing << true << kEnclosureGone;
        QTest::newRow("creation") << Kind::Creation << true << kEnclosureGone;
    }
    void applyOnAGoneTargetIsTold()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, enclosureLeaves);
        QFETCH(QString, told);
        FakeClock clock;
        RaidPageFixture fixture;
        const _CONTROLLER_INFO gone = snapshot(kGone, kind == Kind::Creation);
        const _CONTROLLER_INFO stays = snapshot(kStays, kind == Kind::Creation);
        const QList<FakeEnclosurePtr> boxes = fixture.registerSnapshots({ gone, stays });
        const QString group = RuriRer::textOf(gone.raidPorts[0].serial, sizeof gone.raidPorts[0].serial);

        auto scrubbingInfo = std::make_unique<_CONTROLLER_INFO>(gone);
        std::unique_ptr<RuriRerFrameDialog> frame;
        std::unique_ptr<CreateRAID> creation;
        std::function<void()> apply;
        switch (kind) {
        case Kind::Priority:
        case Kind::PriorityGroupGone: {
            auto *dialog = new PrioritySetting(
                kGone, kind == Kind::Priority ? group : QStringLiteral("no such group"), 3);
            dialog->priorityList()->setCurrentIndex(0);
            frame.reset(dialog);
            break;
        }
        case Kind::Fan: {
            auto *dialog = new FanSetting(kGone, RURIRER_FAN_MODE_MEDIUM);
            dialog->modeList()->setCurrentIndex(3);
            frame.reset(dialog);
            break;
        }
        case Kind::Buzzer:
            frame = std::make_unique<BuzzerSetting>(kGone);
            break;
        case Kind::Naming: {
            auto *dialog = new DeviceNaming(kGone);
            dialog->nameField()->setText(QStringLiteral("NAS-01"));
            frame.reset(dialog);
            break;
        }
        case Kind::Temperature: {
            auto *dialog = new TempAlertSetting(kGone);
            dialog->field()->setText(QStringLiteral("66"));
            frame.reset(dialog);
            break;
        }
        case Kind::Scrubbing:
            frame = std::make_unique<RaidScrubbing>(scrubbingInfo.get());
            break;
        case Kind::Creation:
            creation = std::make_unique<CreateRAID>(gone);
            QVERIFY(creation->selectLevel(RURIRER_RAIDTYPE_RAID1));
            creation->selectMembers({ 2, 3 });
            QVERIFY(creation->createButton()->isEnabled());
            apply = [&] { creation->createButton()->click(); };
            break;
        }
        QDialog *dialog = frame ? static_cast<QDialog *>(frame.get()) : creation.get();
        if (!apply)
            apply = [&] {
                frame->applyButton()->setEnabled(true);
                frame->applyButton()->click();
            };
        dialog->show();

        // The first enclosure leaves (the page behind now shows the second), or only its group does.
        if (enclosureLeaves) {
            fixture.bridge->setEnclosures({ boxes.at(1) });
            fixture.api->initializeAllControllerInfo();
            QVERIFY(!fixture.api->isDeviceExisted(kGone));
        }
        const QStringList before = changesOf(boxes.at(0)) + changesOf(boxes.at(1));

        DialogAnswerer answerer;
        QStringList texts;
        answerer.enqueue([&](QDialog *box) {
            for (const QLabel *label : box->findChildren<QLabel *>())
                texts << label->text();
            return int(QDialog::Accepted);
        });
        apply();

        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(answerer.presented().size(), 1);
        QVERIFY2(texts.join(QLatin1Char(' ')).contains(told), qPrintable(texts.join(QLatin1Char('|'))));
        // Nothing sent anywhere, nothing logged as changed.
        QCOMPARE(changesOf(boxes.at(0)) + changesOf(boxes.at(1)), before);
        QVERIFY(fixture.widgets.eventsWritten().isEmpty());
    }
};

HALVDESK_TEST_MAIN(GoneTargetTest)
#include "tst_gone_target.moc"
