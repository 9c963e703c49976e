/*
 * Runs three background loops: one unmounts enclosure volumes, one refreshes S.M.A.R.T. data and
 * one archives the log. The first two share the facade's handle flag, which each takes before its
 * device calls and must give back afterwards. Each thread sleeps on its own condition and mutex;
 * its stop call wakes it early, and new work does so for the first two. Results go out as signals,
 * except the ejected flag, which is set on the window directly.
 */
#include "WindowWorkers.h"

#include "CZELKRaidAPI.h"
#include "Clock.h"
#include "EventLogWriter.h"
#include "Logger.h"
#include "RuriRerDialog.h"
#include "RuriRerUtils.h"

#include <QMutexLocker>

namespace {

/// Takes the facade's handle flag, retrying every 10 ms until @p give_up says so.
bool takeHandle(const std::function<bool()> &giveUp, const std::function<void(int)> &onRetry = {})
{
    int tries = 0;
    while (true) {
        // lockHandle() still decides after the check, because another thread may take the flag in
        // between. After true, the caller owes a lockHandle(false).
        if (g_ZELKRaidAPI && !g_ZELKRaidAPI->isHandleLocked() && g_ZELKRaidAPI->lockHandle(true))
            return true;
        // Asked only after a failed try, so a free handle is taken even while the thread is
        // stopping.
        if (giveUp())
            return false;
        ++tries;
        if (onRetry)
            onRetry(tries);
        Qcommon::Clock::instance()->sleepMs(CheckEjectThread::kRetryMs);
    }
}

} // namespace

// --- CheckEjectThread ----------------------------------------------------------

CheckEjectThread::CheckEjectThread(RuriRerDialog *window)
    : m_window(window)
{
}

void CheckEjectThread::setEvent()
{
    QMutexLocker locker(&m_mutex);
    m_condition.wakeOne();
}

void CheckEjectThread::addEjectDevice(const QString &deviceId)
{
    QMutexLocker locker(&m_mutex);
    // One request is held at a time: a second is dropped, even for another enclosure, until
    // ejectPass() empties the slot.
    if (!m_ejectRequest.isEmpty())
        return;
    m_ejectRequest = deviceId;
    m_condition.wakeOne();
}

// Turns empty when ejectPass() takes the request up, so an empty answer does not mean that the
// eject is over.
QString CheckEjectThread::pendingRequest() const
{
    QMutexLocker locker(&m_mutex);
    return m_ejectRequest;
}

void CheckEjectThread::stop()
{
    // Set before setEvent() takes the mutex. run() tests the flag under that mutex before it
    // sleeps, so the wake cannot fall between the test and the wait.
    m_stop.store(true);
    setEvent();
}

bool CheckEjectThread::stopping() const
{
    return m_stop.load() || m_window->isExiting();
}

void CheckEjectThread::run()
{
    while (!stopping()) {
        QString request;
        {
            QMutexLocker locker(&m_mutex);
            if (m_ejectRequest.isEmpty() && !m_stop.load()) {
                // Without an enclosure that asks, only a user request or a new table wakes the thread.
                const qint64 wait = m_window->anyEnclosureAsksForEject() ? kCheckPeriodMs : -1;
                Qcommon::Clock::instance()->wait(m_condition, m_mutex, wait);
            }
            // Only copied here. The request stays stored while the thread waits for the handle, so
            // further requests are refused until then.
            request = m_ejectRequest;
        }
        if (stopping())
            break;
        bool waitingShown = false;
        // A user request waits for the handle as long as it takes. The periodic check skips its
        // turn when the handle is busy and goes back to the wait.
        if (!request.isEmpty()) {
            const bool taken = takeHandle([this] { return stopping(); },
                                          [&](int tries) {
                                              // Equality makes this fire once, at the 100th retry:
                                              // 100 waits of 10 ms, about one second.
                                              if (tries == kRetriesBeforeWaiting && !waitingShown) {
                                                  waitingShown = true;
                                                  emit m_window->showWaitingDlg(1);
                                              }
                                          });
            if (!taken)
                break;
        } else {
            if (!g_ZELKRaidAPI || g_ZELKRaidAPI->isHandleLocked())
                continue;
            if (!m_window->anyEnclosureAsksForEject() || !g_ZELKRaidAPI->lockHandle(true))
                continue;
        }
        // The handle is held here, and ejectPass() releases it.
        ejectPass(request, waitingShown);
    }
}

// A failure without a reason also gets the "in use" text, since the other one would end at its
// colon.
QString CheckEjectThread::unmountFailureText(const RuriRerUtilsMac::UnmountFailure &failure)
{
    // "In use" only when the volume is: another failure is said as the system said it.
    if (failure.inUse || failure.reason.isEmpty())
        return RuriRerDialog::tr("One or more volumes are currently in use. Stop all "
                                 "processes that are using the volumes and then try again.");
    return RuriRerDialog::tr("The volume \"%1\" could not be unmounted: %2")
        .arg(failure.volume, failure.reason);
}

// Needs the handle taken and releases it at the end. The loop stops at the first enclosure it has
// something to report on. If an enclosure earlier in the table asks for an eject by itself, that
// one is handled first; the user's request then stays stored, and run() starts another pass for it
// without sleeping.
void CheckEjectThread::ejectPass(const QString &request, bool &waitingShown)
{
    bool ejected = false;
    QString ejectedId;
    bool found = false;
    const QVector<_CONTROLLER_INFO> table = m_window->deviceTableCopy();
    for (const _CONTROLLER_INFO &info : table) {
        // Reset for each enclosure, so that the result of a skipped one is not carried over to the
        // next.
        ejected = false;
        if (!(info.capabilities & kCapEjectable))
            continue;
        const QString id = EventLogWriter::deviceId(info);
        if (!request.isEmpty() && request == id) {
            {
                // Cleared before the eject starts, so a request made while it runs is stored
                // instead of dropped.
                QMutexLocker locker(&m_mutex);
                m_ejectRequest.clear();
            }
            g_ZELKRaidAPI->ejectDevice(id, true, ejected);
            found = true;
            ejectedId = id;
            break;
        }
        if (!(info.capabilities & kCapAsksForEject))
            continue;
        if (!g_ZELKRaidAPI->ejectDevice(id, false, ejected)) {
            m_answeredAsks.remove(id); // released: the next press is a new request
            continue;
        }
        if (m_answeredAsks.contains(id))
            continue; // this press was answered; volumes mounted since were unmounted again
        // With the button held, the first pass adds the id and reports. Later passes find it and
        // stay silent, until a false answer from ejectDevice() removes it. The set is used in this
        // method alone and so needs no lock.
        m_answeredAsks.insert(id);
        found = true;
        ejectedId = id;
        break;
    }
    if (!found) {
        // The requested enclosure is no longer listed or not ejectable. Left stored, the request
        // would keep run() from sleeping and start pass after pass.
        if (!request.isEmpty()) {
            QMutexLocker locker(&m_mutex);
            m_ejectRequest.clear();
        }
    } else {
        m_window->setEjectedFlag(ejected);
        const QString name = m_window->deviceNameCopy(ejectedId);
        if (ejected) {
            QCOMMON_LOG(Debug, "[RURIRer] CheckEjectThread::run ejectDevice(%s) successfully",
                        qUtf8Printable(ejectedId));
            emit m_window->showNoticeSignal(
                RuriRerDialog::tr("Volumes Unmounted"),
                RuriRerDialog::tr("All volumes on external RAID enclosure \"%1\" have been safely unmounted.")
                    .arg(name),
                1);
            if (waitingShown) {
                emit m_window->closeWaitingDlg(1, true);
                // Keeps the end of the method from closing the waiting window a second time.
                waitingShown = false;
            }
            emit m_window->refreshDevice();
        } else {
            QCOMMON_LOG(Error, "[RURIRer] CheckEjectThread::run ejectDevice(%s) failed",
                        qUtf8Printable(ejectedId));
            emit m_window->showMessageUI(RuriRerDialog::tr("Failed to Unmount Volumes"),
                                         unmountFailureText(RuriRerUtilsMac::lastUnmountFailure()), 1024, 3,
                                         QString(), 0, QString(), nullptr);
        }
    }
    // The loop above leaves by break so that this line is reached. A return before it would keep
    // the flag taken and SmartInfoThread waiting.
    g_ZELKRaidAPI->lockHandle(false);
    if (waitingShown)
        emit m_window->closeWaitingDlg(1, ejected);
}

// --- SmartInfoThread ----------------------------------------------------------------

SmartInfoThread::SmartInfoThread(QObject *parent)
    : QThread(parent)
{
}

void SmartInfoThread::addJob(const QString &deviceId)
{
    QMutexLocker locker(&m_mutex);
    // An id leaves the queue when its reading starts, so one added during its own reading is
    // queued again.
    if (!m_jobs.contains(deviceId))
        m_jobs.append(deviceId);
    m_condition.wakeOne();
}

void SmartInfoThread::setEvent()
{
    QMutexLocker locker(&m_mutex);
    m_condition.wakeOne();
}

QStringList SmartInfoThread::jobs() const
{
    QMutexLocker locker(&m_mutex);
    return m_jobs;
}

void SmartInfoThread::stop()
{
    m_stop.store(true);
    setEvent();
}

// The outer loop sleeps until there is a job and takes the handle once; the inner loop then works
// off the whole queue, including jobs added meanwhile. A stop takes effect between two enclosures,
// not within a reading.
void SmartInfoThread::run()
{
    while (!m_stop.load()) {
        {
            QMutexLocker locker(&m_mutex);
            if (m_jobs.isEmpty() && !m_stop.load())
                Qcommon::Clock::instance()->wait(m_condition, m_mutex, -1);
            // A wake without a job, as from stop() or setEvent(), goes back to the loop condition.
            if (m_jobs.isEmpty())
                continue;
        }
        if (!takeHandle([this] { return m_stop.load(); }))
            break;
        while (!m_stop.load()) {
            QString id;
            {
                QMutexLocker locker(&m_mutex);
                // Leaves the inner loop only, so the handle is still released below.
                if (m_jobs.isEmpty())
                    break;
                id = m_jobs.takeFirst();
            }
            bool changed = false;
            // One not answering is read again once it answers: each of its disks' requests would wait out its
            // time-out, the busy token held meanwhile.
            if (g_ZELKRaidAPI->isDeviceExisted(id) && g_ZELKRaidAPI->isAnswering(id)) {
                _DISK_SMART_INFO_TABLE table {};
                if (!g_ZELKRaidAPI->getAllDiskSmartInfo(id, &table, &changed))
                    QCOMMON_LOG(Error, "SmartInfoThread::run getAllDiskSmartInfo failed");
            }
            // Sent for skipped and failed enclosures too, so each job taken is answered; for a
            // skipped one, changed is false.
            emit updateSmartInfo(id, changed);
        }
        g_ZELKRaidAPI->lockHandle(false);
    }
}

// --- ArchiveDebugLogThread --------------------------------------------------------------

ArchiveDebugLogThread::ArchiveDebugLogThread(const QString &folder, qint64 threshold, QObject *parent)
    : QThread(parent)
    , m_folder(folder)
    , m_threshold(threshold)
{
}

void ArchiveDebugLogThread::requestStop()
{
    // The flag is set under the mutex, so it cannot change between the test in run() and the wait
    // that follows.
    QMutexLocker locker(&m_mutex);
    m_stop.store(true);
    m_condition.wakeAll();
}

bool ArchiveDebugLogThread::checkOnce()
{
    if (m_folder.isEmpty())
        return false;
    QString folder = m_folder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    QString path = folder + QStringLiteral("RuriRerLog.log");
    Qcommon::Logger::getInstance()->Reopen();
    long long size = 0;
    // The size must pass the threshold: at 10485760 bytes, a log of that size stays and one byte
    // more is archived. False also stands for an unreadable size.
    if (!RuriRerUtils::getInstance()->getFileSizeEx(path, size) || size <= m_threshold)
        return false;
    // The log is emptied only once it is in an archive: a zip that fails (a full disk) keeps it.
    QString zipPath;
    if (!RuriRerUtils::getInstance()->zipLogFiles(zipPath))
        return false;
    Qcommon::Logger::getInstance()->clearLog();
    return true;
}

// The first check comes as soon as the thread starts, the next ones 900000 ms (15 minutes) after
// the last has ended. The mutex is taken after checkOnce(), so requestStop() does not have to wait
// for a zip in progress.
void ArchiveDebugLogThread::run()
{
    while (!m_stop.load()) {
        checkOnce();
        QMutexLocker locker(&m_mutex);
        if (!m_stop.load())
            Qcommon::Clock::instance()->wait(m_condition, m_mutex, kPeriodMs);
    }
}
