/*
 * Sets up the process-wide state that disk tests need and takes it down again: the facade goes
 * into its global pointer, the verdict services and the event recorder into their instance slots.
 * A test builds the fixture, passes snapshots to registerSnapshots so that the facade knows the
 * enclosures, and only then works with the page. Because these slots are global, one fixture may
 * exist at a time.
 */
#pragma once

// The disks page over fake enclosures in the real facade, with a recording main window.

#include "CZELKRaidAPI.h"
#include "DialogAnswerer.h"
#include "DiskWorker.h"
#include "MainWindowWidgetServices.h"
#include "PushButton.h"
#include "RURIRerMessageBox.h"
#include "SmartVerdictServices.h"
#include "device/DiskSnapshots.h"
#include "device/FakeDeviceManager.h"
#include "device/FakePageHost.h"

#include <QLabel>
#include <QMutex>
#include <QMutexLocker>
#include <QTest>

#include <memory>

namespace halvdesk::test {

/// Records the events written through the main window; thread-safe.
class EventRecorder : public MainWindowWidgetServices
{
public:
    EventRecorder() { MainWindowWidgetServices::setInstance(this); }
    // Clears the slot without looking at who holds it, so a second recorder alive at the same time
    // would be cut off too.
    ~EventRecorder() override { MainWindowWidgetServices::setInstance(nullptr); }

    QWidget *mainWindowWidget() const override { return nullptr; }
    void showHWSwitch() override { }
    void writeLog(uint code, quint8 deviceIndex, quint8 slot, quint8 extra) override
    {
        QMutexLocker lock(&m_mutex);
        // An event becomes one string: code 62, device 1, slot 3 and extra 0 give "62:1:3:0".
        m_events << QStringLiteral("%1:%2:%3:%4").arg(code).arg(deviceIndex).arg(slot).arg(extra);
    }
    void deviceChange(bool) override { }
    void configRAIDFinish(bool) override { }
    bool getCreatingRaidPort(uchar &) override { return false; }
    bool getDeletingRaidPort(uchar &) override { return false; }

    QStringList events() const
    {
        // Returns a copy made under the lock, so a test can go through it while a worker keeps
        // writing.
        QMutexLocker lock(&m_mutex);
        return m_events;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_events;
};

class DisksFixture
{
public:
    DisksFixture()
        : bridge(std::make_unique<FakeBridgeFamily>())
        , api(std::make_unique<CZELKRaidAPI>())
    {
        g_ZELKRaidAPI = api.get();
        RuriRerUtilsServices::setInstance(&verdicts);
    }
    // Waits up to 10 seconds for the workers, then warns and goes on. The global pointer is
    // cleared before the facade is destroyed, so it never dangles, and the facade goes while the
    // host and the recorder still exist.
    ~DisksFixture()
    {
        // Workers still asking an enclosure must not reach the next test's facade.
        if (!QTest::qWaitFor([] { return DiskWorker::runningCount() == 0; }, 10000))
            qWarning("disk workers still running");
        RuriRerUtilsServices::setInstance(nullptr);
        g_ZELKRaidAPI = nullptr;
        api.reset();
    }

    /// Registers one fake enclosure per snapshot; answers come from the snapshots.
    QList<FakeEnclosurePtr> registerSnapshots(const QList<_CONTROLLER_INFO> &snapshots)
    {
        QList<FakeEnclosurePtr> enclosures;
        for (const _CONTROLLER_INFO &info : snapshots) {
            const QString id = RuriRer::textOf(info.deviceId, sizeof info.deviceId);
            auto fake = FakeEnclosurePtr::create(id, RURIRER_CONTROLLERTYPE(info.controllerType),
                                                 std::uint16_t(info.productId));
            fake->setSnapshot(info);
            fake->maintenance.answersFromSnapshot = true;
            enclosures << fake;
        }
        // The family needs its enclosures before the facade looks for them on the next line. With
        // an empty list the facade is left marked as not initialized.
        bridge->setEnclosures(enclosures);
        api->initializeAllControllerInfo();
        api->setInitState(!enclosures.isEmpty());
        return enclosures;
    }

    /// An answer that clicks @p button of a message box (Yes, No, Ok) and records its texts.
    static DialogAnswerer::Answer clickBox(QMessageBox::StandardButton button, QStringList *texts = nullptr)
    {
        // The pointer to the texts is captured as it is, so the list must outlive the answer.
        return [button, texts](QDialog *dialog) {
            auto *box = qobject_cast<MessageBoxBase *>(dialog);
            if (!box)
                return int(QDialog::Rejected);
            if (texts) {
                // Adds three entries per box in the order title, text, link. A missing label adds
                // an empty one, so the positions stay fixed.
                for (QLabel *label : { box->titleLabel, box->textLabel, box->linkLabel })
                    *texts << (label ? label->text() : QString());
            }
            // Anything other than Yes or No means the OK button, and the box must have the button
            // asked for.
            Qcommon::PushButton *target = button == QMessageBox::Yes ? box->yesButton
                : button == QMessageBox::No                          ? box->noButton
                                                                     : box->okButton;
            target->click();
            return box->result();
        };
    }

    SmartVerdictServices verdicts;
    std::unique_ptr<FakeBridgeFamily> bridge;
    std::unique_ptr<CZELKRaidAPI> api;
    FakePageHost host;
    EventRecorder events;
};

} // namespace halvdesk::test
