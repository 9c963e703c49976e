#pragma once

#include "CZELKRaidAPI.h"
#include "DialogAnswerer.h"
#include "RURIRerMessageBox.h"
#include "RuriRerSettings.h"
#include "device/FakeDeviceManager.h"
#include "device/SnapshotBuilder.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSettings>

#include <memory>

namespace halvdesk::test {

/**
 * One registered fake enclosure answering from its snapshot, behind a facade
 * installed as g_ZELKRaidAPI for the fixture's lifetime.
 */
class MaintenanceFixture
{
public:
    explicit MaintenanceFixture(const _CONTROLLER_INFO &info)
    {
        // The product's names and an empty settings file (RAID group numbers live there).
        QCoreApplication::setOrganizationName(RuriRerNames::organization());
        QCoreApplication::setApplicationName(RuriRerNames::application());
        RuriRerSettings::destroyInstance();
        QSettings(
            Qcommon::Settings::settingsFilePath(RuriRerNames::organization(), RuriRerNames::application()),
            QSettings::IniFormat)
            .clear();
        const QString id = RuriRer::textOf(info.deviceId, sizeof info.deviceId);
        enclosure = FakeEnclosurePtr::create(id, RURIRER_CONTROLLERTYPE(info.controllerType),
                                             std::uint16_t(info.productId));
        enclosure->setSnapshot(info);
        enclosure->maintenance.answersFromSnapshot.store(true);
        family.setEnclosures({ enclosure });
        api = std::make_unique<CZELKRaidAPI>();
        api->initializeAllControllerInfo();
        api->setInitState(true);
        g_ZELKRaidAPI = api.get();
    }
    ~MaintenanceFixture()
    {
        enclosure->maintenance.gate.release();
        g_ZELKRaidAPI = nullptr;
    }

    QString deviceId() const { return enclosure->deviceId(); }
    /// Changes the enclosure and registers the new snapshot.
    template<typename Edit> void edit(Edit change)
    {
        enclosure->editSnapshot(change);
        api->initializeAllControllerInfo();
    }
    _CONTROLLER_INFO snapshot() const { return enclosure->snapshot(); }

    FakeBridgeFamily family;
    FakeEnclosurePtr enclosure;
    std::unique_ptr<CZELKRaidAPI> api;
};

/// Answers the next message box with @p button, noting "title|text" in @p seen.
inline void answerBox(DialogAnswerer &answerer, int button, QStringList *seen = nullptr)
{
    answerer.enqueue([button, seen](QDialog *dialog) {
        if (auto *box = qobject_cast<MessageBoxBase *>(dialog)) {
            box->clickedButton = button;
            if (seen)
                *seen << box->titleLabel->text() + QLatin1Char('|') + box->textLabel->text();
        }
        return int(QDialog::Rejected);
    });
}

/// Answers the next waiting dialog at once: lets the gated call through and ends the dialog (the helper still
/// waits for the worker's thread).
inline void answerWaitingReleasing(DialogAnswerer &answerer, FakeCallGate &gate, QStringList *seen = nullptr)
{
    answerer.enqueue([&gate, seen](QDialog *dialog) {
        if (seen)
            *seen << QString::fromLatin1(dialog->metaObject()->className());
        gate.release();
        return int(QDialog::Rejected);
    });
}

/// The serial text of a fixed-width field.
inline QString serialText(const char *field, int width)
{
    return RuriRer::textOf(field, width);
}

} // namespace halvdesk::test
