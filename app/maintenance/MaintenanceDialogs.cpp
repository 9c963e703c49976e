/*
 * Builds the RAID maintenance dialogs behind the RaidMaintenanceDialogs interface. Each create
 * method copies the controller record, passes the dialog a pointer to that copy and returns the
 * new dialog. All but the scrubbing dialog are also joined to the caller's updates object, so they
 * can follow later changes of the record. install() registers the one instance with the base
 * class.
 */
#include "MaintenanceDialogs.h"

#include "RaidScrubbing.h"
#include "ReplaceDisksOneByOneDlg.h"
#include "SSDOverPrivision.h"
#include "UpgradeRaid.h"

#include <QMetaMethod>

namespace {
/// Each dialog works on its own copy; the constructors copy again from this one.
_CONTROLLER_INFO copyOf(const _CONTROLLER_INFO &info)
{
    return info;
}
} // namespace

QDialog *MaintenanceDialogs::createScrubbingSchedule(const _CONTROLLER_INFO &info, QWidget *parent)
{
    // This copy ends with the method, so the constructor must take what it needs before it
    // returns; RaidScrubbing copies the whole record.
    _CONTROLLER_INFO copy = copyOf(info);
    return new RaidScrubbing(&copy, parent);
}

namespace {
/// Joins the page's signal raidChanged, found by name (its class lives in another subsystem), to the
/// dialog's slot whose parameter is spelled the same way, so the meta-object accepts the connection.
void followRecords(QObject *updates, QDialog *dialog)
{
    if (!updates)
        return;
    const QMetaObject *meta = updates->metaObject();
    // The meta-object's methods include inherited ones, so a signal declared in a base class of
    // the page is found too.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod signal = meta->method(i);
        if (signal.methodType() != QMetaMethod::Signal || signal.name() != "raidChanged"
            || signal.parameterCount() != 1)
            continue;
        const QByteArray type = signal.parameterTypes().first();
        const char *slot = type == "CONTROLLER_INFO*" ? "raidChangedSlot(CONTROLLER_INFO*)"
                                                      : "raidRecordChangedSlot(_CONTROLLER_INFO*)";
        // A dialog without the matching slot gives -1 and stays unconnected, without an error.
        // Once made, the connection ends by itself when either object is destroyed.
        const int index = dialog->metaObject()->indexOfSlot(slot);
        if (index >= 0)
            QObject::connect(updates, signal, dialog, dialog->metaObject()->method(index));
        // The first matching signal settles it, even when the dialog had no slot for it; later
        // overloads are not tried.
        break;
    }
}
} // namespace

QDialog *MaintenanceDialogs::createReplaceDisksOneByOne(int raidIndex, const _CONTROLLER_INFO &info,
                                                        QObject *updates, QWidget *parent)
{
    _CONTROLLER_INFO copy = copyOf(info);
    auto *dialog = new ReplaceDisksOneByOneDlg(raidIndex, &copy, parent);
    followRecords(updates, dialog);
    return dialog;
}

QDialog *MaintenanceDialogs::createSSDOverProvisioning(STORAGE_TYPE kind, unsigned char index,
                                                       const _CONTROLLER_INFO &info, QObject *updates,
                                                       QWidget *parent)
{
    _CONTROLLER_INFO copy = copyOf(info);
    auto *dialog = new SSDOverPrivision(kind, index, &copy, parent);
    followRecords(updates, dialog);
    return dialog;
}

QDialog *MaintenanceDialogs::createUpgradeRaid(unsigned char raidIndex, const _CONTROLLER_INFO &info,
                                               QObject *updates, QWidget *parent)
{
    _CONTROLLER_INFO copy = copyOf(info);
    auto *dialog = new UpgradeRaid(raidIndex, &copy, parent);
    followRecords(updates, dialog);
    return dialog;
}

void MaintenanceDialogs::install()
{
    // Built on the first call and kept until the program exits, so the registered pointer outlives
    // the dialogs' callers; calling again registers the same object.
    static MaintenanceDialogs instance;
    RaidMaintenanceDialogs::setInstance(&instance);
}
