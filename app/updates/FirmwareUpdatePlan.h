#pragma once

#include "UpdateRecords.h"

#include <QList>
#include <QMap>
#include <QString>

/**
 * The rules of a firmware update that do not need a widget: which release block and
 * download kind a product has, which components its package must carry, in which
 * order they are compared and flashed, and whether a downloaded package is the release
 * it claims to be.
 */
namespace FirmwareUpdatePlan {

struct Component
{
    _FW_FILE_TYPE_ kind; ///< key of the package reader's map
    RURIRER_FWUPDATETYPE update; ///< kind of the flash-list entry
    const char *name; ///< for log lines ("393", "576B", "KAVO", ...)
};

/// The release block a product's firmware is listed under; empty for unknown products.
QString releaseModel(unsigned short productId);
/// The download dialog's kind for a product (0 for unknown ones).
int downloadKind(unsigned short productId);
/// The components of a product's package in flashing order (RAID controller first).
QList<Component> components(unsigned short productId);
/// The same components in the order the release check compares them.
QList<Component> releaseCheckOrder(unsigned short productId);

/// Whether every component of @p package exists, has an image and equals the version
/// the release description lists for it. @p log receives the first reason it does not.
bool matchesRelease(unsigned short productId, const QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> &package,
                    const _FW_UPDTAE_NOTIFICATION_CTX_ &releases, QString *log);

/// The model @p package says it is for when that is another product this program serves than
/// @p productId; empty otherwise (a model it cannot relate to a product is the enclosure's to judge).
QString foreignModel(unsigned short productId, const QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> &package);

/// The installed firmware as the firmware page and the enclosure pop-up show it: the release the
/// enclosure runs, else its chips' versions ("JMB393 1.06-100, JMS576 1.03.00.00", a chip whose
/// version could not be read with "--"); empty when neither is known.
QString installedVersionText(const QString &deviceId, unsigned short productId);
/// Whether a chip of the enclosure reports no version that could be read.
bool chipVersionUnread(const QString &deviceId, unsigned short productId);

/// The flash list of @p package for the product, in flashing order.
QList<_UPDATE_FW_FILE_INFO> flashList(unsigned short productId,
                                      const QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> &package);
/// The versions @p package gives the components it writes into the product, by component (a version
/// the package does not give is empty).
QMap<_FW_FILE_TYPE_, QString> writtenVersions(unsigned short productId,
                                              const QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> &package);

} // namespace FirmwareUpdatePlan
