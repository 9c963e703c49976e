// Restart wait of controller enclosures, and the run time stamp.

#include "CZELKRaidAPI_p.h"

#include "Clock.h"
#include "Logger.h"
#include "MainWindowServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include <functional>

namespace {
constexpr qint64 kCycleMs = 1000;
constexpr qint64 kRetryMs = 10;
constexpr int kProgressCeiling = 90;
} // namespace

int CZELKRaidAPI::updateFirmware(QString id, QList<_UPDATE_FW_FILE_INFO> *images)
{
    return runAndWaitForRestart(
        id, -1, [images](RuriRerManBase *manager) { return manager->firmwareUpdate(images); });
}

int CZELKRaidAPI::runAndWaitForRestart(const QString &id, int unregistered,
                                       const std::function<int(RuriRerManBase *)> &operation)
{
    int result = 0;
    bool controllerEnclosure = false;
    {
        const EntryRef entry = entryRef(id);
        if (!entry)
            return unregistered;
        result = operation(entry->manager);
        QMutexLocker data(&m_dataMutex);
        controllerEnclosure = RuriRer::isControllerEnclosureProduct(entry->info->productId);
    }
    // The wait lets go of the entry: it drops it from the registry and waits for a rebuild.
    if (!controllerEnclosure || result != 0)
        return result;
    return waitRebootDiscover(id);
}

int CZELKRaidAPI::waitRebootDiscover(QString id)
{
    Qcommon::Clock *clock = Qcommon::Clock::instance();
    // The window's exit ends the wait at the next cycle: the exit joins this thread, and the
    // enclosure is looked for again at the next start.
    const auto exiting = [this] {
        const MainWindowServices *window = mainWindow();
        return window && window->isExiting();
    };

    // Creep the shared progress up by one point every two seconds, up to 90.
    for (int counter = kRestartProgressCycles - 1; counter >= 0 && !exiting(); --counter) {
        const int progress = firmwareUpdateProgressPercentage(id);
        const int next
            = (counter % 2) ? progress : (progress < kProgressCeiling ? progress + 1 : kProgressCeiling);
        setFirmwareProgressPercentage(id, next);
        clock->sleepMs(kCycleMs);
    }

    // Drop the stale entry: the enclosure comes back as a new record and manager.
    QString address;
    {
        EntryRef stale;
        {
            RegistryWriteLocker lock(this);
            stale = m_registry.take(id);
        }
        if (stale && stale->info) {
            QMutexLocker data(&m_dataMutex);
            address = RuriRer::textOf(stale->info->ipAddress, sizeof stale->info->ipAddress);
        }
    }
    freeRetiredEntries();

    // The caller holds the handle flag; lend it to the poller once a second so its rescans can run.
    bool holding = true;
    bool found = false;
    bool refused = false;
    for (int cycle = kRestartDiscoverCycles; cycle >= 1 && !found && !refused && !exiting(); --cycle) {
        if (cycle % 300 == 0) {
            if (MainWindowServices *window = mainWindow())
                window->requestControllerDiscovery();
        }
        if (holding) {
            lockHandle(false);
            holding = false;
        }
        clock->sleepMs(kCycleMs);
        if (!isHandleLocked() && lockHandle(true)) {
            holding = true;
            found = isDeviceExisted(id);
            // An enclosure that answers at its address but refuses the password will not be found:
            // that is its answer.
            refused = !found && !address.isEmpty() && signInRefusedAddresses().contains(address);
        }
    }
    // Hand the flag back to the caller as it lent it, so its release does not clear another holder's.
    while (!holding) {
        if (!isHandleLocked() && lockHandle(true))
            holding = true;
        else
            clock->sleepMs(kRetryMs);
    }

    if (refused)
        QCOMMON_LOG(Error,
                    "[RURIRer] CZELKRaidAPI::waitRebootDiscover %s refuses the sign-in after its restart",
                    qUtf8Printable(id));
    if (!found)
        return refused ? kRestartSignInRefused : kRestartNotFound;
    if (const EntryRef entry = entryRef(id))
        entry->manager->finishProgress();
    return 0;
}

// ---------------------------------------------------------------------------
// Run time stamp
// ---------------------------------------------------------------------------

QString CZELKRaidAPI::runTimeStampPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Cfg.jm");
}

bool CZELKRaidAPI::isAPRunning(bool write)
{
    const QString path = runTimeStampPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QDateTime now = Qcommon::Clock::instance()->currentDateTime();

    if (write) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const QByteArray text = QStringLiteral("CurrentDate=%1\nCurrentTime=%2\n")
                                    .arg(now.date().toString(QStringLiteral("dd.MM.yyyy")),
                                         now.time().toString(QStringLiteral("HH:mm:ss")))
                                    .toLatin1();
        // The buffered text is flushed and checked here: commit() alone would put an empty file
        // in place of the stamp when the flush fails (a full disk).
        return file.write(text) == text.size() && file.flush() && file.commit();
    }

    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QDate date;
    QTime time;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const int equals = line.indexOf(QLatin1Char('='));
        const QString value = (equals >= 0 ? line.mid(equals + 1) : line).trimmed();
        const QString head = line.left(11);
        if (head.compare(QLatin1String("CurrentDate"), Qt::CaseInsensitive) == 0)
            date = QDate::fromString(value, QStringLiteral("dd.MM.yyyy"));
        else if (head.compare(QLatin1String("CurrentTime"), Qt::CaseInsensitive) == 0)
            time = QTime::fromString(value, QStringLiteral("HH:mm:ss"));
    }
    if (!date.isValid())
        return true; // an invalid moment counts as now
    // Compared as plain wall-clock values: no time-zone or daylight-saving conversion.
    const QDateTime stored(date, time.isValid() ? time : QTime(0, 0), Qt::UTC);
    const QDateTime current(now.date(), now.time(), Qt::UTC);
    return stored.secsTo(current) >= 0;
}
