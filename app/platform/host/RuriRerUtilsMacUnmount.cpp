/*
 * Unmounts a volume named by device, mount path or volume name, either on the caller's thread or
 * on a worker thread. Both ways run the same routine, which resolves the name against sysfs and
 * the mount table and then starts one external command. An asynchronous request travels as a
 * signal to the worker, whose result signal comes back, sets asyncResult and is passed on. Failure
 * details are kept per thread.
 */
#include "RuriRerUtilsMac.h"

#include "DiskNumbering.h"
#include "HostCommand.h"
#include "HostLog.h"
#include "MountTable.h"
#include "SysfsDevices.h"

#include <QFileInfo>

using namespace HostPlatform;

namespace {

constexpr int kUnmountTimeoutMs = 30000;

// The mounted volume a caller names: by device ("disk3s1", "/dev/sdb1"), by mount path or by volume name.
struct UnmountTarget
{
    QString device; ///< "/dev/sdb1" on the real system
    QString mountPoint;
};

// Tries the name as a device, then as a path, then as a volume name. The first form that fits
// decides: a volume labelled "disk3s1" is not found by that label, since the name is read as a
// device.
bool findMounted(const QString &name, UnmountTarget *target)
{
    if (name.isEmpty())
        return false;
    // Read once, so every device below is matched against the same state of the mounts.
    const QList<MountEntry> mounts = MountTable::read();

    QString deviceName;
    if (DiskNumbering::parseBsdName(name, nullptr, nullptr))
        deviceName = DiskNumbering::deviceNameOfBsdName(name);
    else if (name.startsWith(QLatin1String("/dev/")))
        deviceName = QFileInfo(name).fileName();

    if (!deviceName.isEmpty()) {
        for (const BlockDisk &disk : SysfsDevices::disks()) {
            for (const BlockPartition &device : disk.devices()) {
                if (device.name != deviceName)
                    continue;
                const VolumeFacts facts = MountTable::factsOf(deviceName, device.devNumber, mounts);
                if (facts.mountPoint.isEmpty())
                    return false;
                *target = { QStringLiteral("/dev/") + deviceName, facts.mountPoint };
                return true;
            }
        }
        return false;
    }

    if (name.startsWith(QLatin1Char('/'))) {
        for (const MountEntry &mount : mounts) {
            // The path must match exactly, and mounts without a device behind them, such as tmpfs,
            // are passed over.
            if (mount.mountPoint == name && mount.source.startsWith(QLatin1String("/dev/"))) {
                *target = { mount.source, mount.mountPoint };
                return true;
            }
        }
        return false;
    }

    // A volume name as the volume lists show it (label, else mount folder): the first mounted one.
    for (const BlockDisk &disk : SysfsDevices::disks()) {
        for (const BlockPartition &device : disk.devices()) {
            const VolumeFacts facts = MountTable::factsOf(device.name, device.devNumber, mounts);
            // When two volumes share a name, the lower disk number wins, then the lower partition
            // number.
            if (!facts.mountPoint.isEmpty() && facts.volumeName(device.name) == name) {
                *target = { QStringLiteral("/dev/") + device.name, facts.mountPoint };
                return true;
            }
        }
    }
    return false;
}

// Each thread has its own copy, so a failure can be read only on the thread that ran the unmount.
thread_local RuriRerUtilsMac::UnmountFailure lastFailure;

bool unmountVolume(const QString &name)
{
    // Cleared first, so a success does not leave the reason of an earlier failure behind.
    lastFailure = RuriRerUtilsMac::UnmountFailure();
    UnmountTarget target;
    if (!findMounted(name, &target)) {
        qCDebug(lcHostPlatform) << "unmount: no mounted volume named" << name;
        lastFailure.volume = name;
        lastFailure.reason = QStringLiteral("not mounted");
        return false;
    }
    // udisks lets the desktop user unmount removable disks; umount is the fallback.
    HostCommandResult result;
    if (!HostCommand::find(QStringLiteral("udisksctl")).isEmpty()) {
        result = HostCommand::run(QStringLiteral("udisksctl"),
                                  { QStringLiteral("unmount"), QStringLiteral("--no-user-interaction"),
                                    QStringLiteral("-b"), target.device },
                                  kUnmountTimeoutMs);
    } else {
        // The "--" ends the options, so the mount point cannot be taken for one.
        result = HostCommand::run(QStringLiteral("umount"), { QStringLiteral("--"), target.mountPoint },
                                  kUnmountTimeoutMs);
    }
    if (!result.succeeded()) {
        qCDebug(lcHostPlatform) << "unmount of" << target.device << "failed:" << result.exitCode
                                << result.standardError.trimmed();
        lastFailure.volume = name;
        const QString said = QString::fromLocal8Bit(result.standardError).simplified();
        // With nothing on standard error, an exit code of 32 gives "exit code 32".
        lastFailure.reason = said.isEmpty() ? QStringLiteral("exit code %1").arg(result.exitCode) : said;
        // udisks and umount both say "target is busy"; udisks also "device is busy".
        lastFailure.inUse = said.contains(QLatin1String("busy"), Qt::CaseInsensitive);
    }
    return result.succeeded();
}

} // namespace

UnmountVolumeWorker::UnmountVolumeWorker(QObject *parent)
    : QObject(parent)
{
}

void UnmountVolumeWorker::startUnmountbyVolumeName(QString volName)
{
    m_lastResult = unmountVolume(volName);
    emit unmountFinish(m_lastResult);
}

RuriRerUtilsMac::RuriRerUtilsMac()
    : QObject(nullptr)
{
    connect(this, &RuriRerUtilsMac::unmountbyVolumeNameSig, &m_worker,
            &UnmountVolumeWorker::startUnmountbyVolumeName);
    connect(&m_worker, &UnmountVolumeWorker::unmountFinish, this, &RuriRerUtilsMac::slotUnmountFinished);
    // Once the worker lives in m_thread, requests are queued there and run one after another.
    m_worker.moveToThread(&m_thread);
    m_thread.setObjectName(QStringLiteral("zelk.unmount"));
    m_thread.start(QThread::InheritPriority);
}

RuriRerUtilsMac::~RuriRerUtilsMac()
{
    // quit() takes effect only after a running unmount returns, so wait() can block that long; the
    // worker must not be destroyed while its thread still uses it.
    m_thread.quit();
    m_thread.wait();
}

bool RuriRerUtilsMac::unmountbyVolumeName(QString name)
{
    return unmountVolume(name);
}

RuriRerUtilsMac::UnmountFailure RuriRerUtilsMac::lastUnmountFailure()
{
    return lastFailure;
}

void RuriRerUtilsMac::unmountbyVolumeNameAsync(QString name)
{
    // An invalid value marks the request as pending until slotUnmountFinished stores a bool.
    asyncResult = QVariant();
    emit unmountbyVolumeNameSig(name);
}

void RuriRerUtilsMac::slotUnmountFinished(bool isSuccess)
{
    asyncResult = QVariant(isSuccess);
    emit asyncFinish(asyncResult);
}
