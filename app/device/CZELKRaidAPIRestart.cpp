// Controller enclosures' set-up and the wait for its outcome, the wait for a controller enclosure's return
// (after its set-up or its firmware update) with the handle flag lent meanwhile, and the run time stamp.

#include "CZELKRaidAPI_p.h"

#include "Clock.h"
#include "Logger.h"
#include "MainWindowServices.h"
#include "SetUpResult.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace {
constexpr qint64 kCycleMs = 1000;
constexpr qint64 kRetryMs = 10;
constexpr int kProgressCeiling = 90;
constexpr int kAliveMs = 3000;
} // namespace

int CZELKRaidAPI::runInitDevice(QString id)
{
    return runSetUp(id, false);
}

int CZELKRaidAPI::runRecoverDevice(QString id)
{
    return runSetUp(id, true);
}

int CZELKRaidAPI::runSetUp(const QString &id, bool recover)
{
    bool controllerEnclosure = false;
    QString address;
    const int result = route(id, int(SetUpResult::Failed), [&](const _RURIRER_CONTROLLER_INFO &entry) {
        int code = recover ? entry.manager->runRecoverDevice() : entry.manager->runInitDevice();
        {
            QMutexLocker data(&m_dataMutex);
            controllerEnclosure = RuriRer::isControllerEnclosureProduct(entry.info->productId);
            address = RuriRer::textOf(entry.info->ipAddress, sizeof entry.info->ipAddress);
        }
        // A failure the enclosure can no longer be asked about (its link went as it answered) is not
        // known to be one: its outcome is read from it once it answers.
        if (controllerEnclosure && code == SetUpResult::Failed && !entry.manager->checkIsAlive(kAliveMs))
            code = SetUpResult::AnswerLost;
        return code;
    });
    if (!controllerEnclosure)
        return result;
    if (result == SetUpResult::Finished || result == SetUpResult::AnswerLost)
        return waitSetUpOutcome(id, address, recover, result == SetUpResult::AnswerLost);
    return result;
}

int CZELKRaidAPI::waitSetUpOutcome(const QString &id, const QString &address, bool recover, bool answerLost)
{
    // After a finished set-up its stale entry (not set up) stays until a rebuild replaces it, so the
    // progress goes on meanwhile: it counts as back only once it is registered set up. After a lost answer
    // the stale entry says nothing of what the enclosure does now: it goes, and what a new registration
    // finds is asked.
    if (answerLost)
        dropEntry(id);
    const char *operation = recover ? "runRecoverDevice" : "runInitDevice";
    bool lost = answerLost;
    ReturnWait wait;
    wait.operation = operation;
    wait.address = address;
    wait.answerLost = answerLost;
    wait.notFound = kRestartNotFound;
    wait.signInRefused = kRestartSignInRefused;
    // A finished set-up runs the progress on by 2 a second, a lost one creeps.
    wait.progressRunsOn = [&lost] { return !lost; };
    wait.look = [&]() -> ReturnLook {
        if (getDeviceInitState(id) == RURIRER_INIT_STATE_READY)
            return { ReturnLook::Ends, lost ? kSetUpSeenOnceBack : 0 };
        if (!lost)
            return { ReturnLook::KeepWaiting }; // not restarted yet
        // Back and not set up: whether its set-up still runs, has finished or never took is asked.
        const int followed
            = askReturned(id, operation, SetUpResult::AnswerLost,
                          [recover](RuriRerManBase *manager) { return manager->followSetUp(recover); });
        if (followed == SetUpResult::AnswerLost)
            return { ReturnLook::KeepWaiting };
        if (followed == SetUpResult::Finished) {
            // Seen to its end after all: the enclosure restarts now.
            lost = false;
            return { ReturnLook::SearchNow };
        }
        return { ReturnLook::Ends, followed == SetUpResult::NotStarted ? kSetUpNotTaken : followed };
    };
    const int outcome = waitForReturn(id, wait);

    // Carried on to 100 as after a restart; an outcome read from the enclosure after a lost answer is told
    // at once: the user has waited for it long enough.
    if (outcome == 0)
        route(id, 0, [](const _RURIRER_CONTROLLER_INFO &entry) {
            entry.manager->finishProgress();
            return 0;
        });
    else if (outcome == kSetUpSeenOnceBack)
        setFirmwareProgressPercentage(id, 100);
    return outcome;
}

int CZELKRaidAPI::waitForReturn(const QString &id, const ReturnWait &wait)
{
    // The enclosure is looked for from the first second on: it may be back, or refuse the password, long
    // before a fixed wait would end.
    const auto exiting = [this] {
        const MainWindowServices *window = mainWindow();
        return window && window->isExiting();
    };
    if (wait.answerLost)
        QCOMMON_LOG(Error, "[RURIRer] CZELKRaidAPI::%s the answer of %s was lost; waiting for it to answer",
                    wait.operation, qUtf8Printable(id));

    // The poller has the handle flag for the whole wait, not a second at a time: its rescans, which
    // bring the enclosure back, run as soon as they are asked for. The wait only looks at the
    // registry; it takes the flag back to ask the enclosure itself.
    lockHandle(false);
    {
        QMutexLocker data(&m_dataMutex);
        m_returnAwaited << id;
    }
    Qcommon::Clock *clock = Qcommon::Clock::instance();
    int outcome = wait.notFound;
    int nextSearch = 0;
    int cycle = 0;
    const int cycles = kRestartProgressCycles + kRestartDiscoverCycles;
    for (; cycle < cycles && !exiting(); ++cycle) {
        // After a lost answer the enclosure is awaited unreachable until it is registered again: the
        // progress says so meanwhile.
        setAwaitedUnreachable(id, wait.answerLost && !isDeviceExisted(id));
        // Searched at once and again now and then: the restarted enclosure answers the finder, and the
        // rebuild that follows signs in (or is refused).
        if (cycle >= nextSearch) {
            if (MainWindowServices *window = mainWindow())
                window->requestControllerDiscovery();
            nextSearch = cycle + kSetUpSearchCycles;
        }
        const bool runsOn = wait.progressRunsOn && wait.progressRunsOn();
        const int progress = firmwareUpdateProgressPercentage(id);
        if (progress < kProgressCeiling && (runsOn || cycle % 2 == 0))
            setFirmwareProgressPercentage(id, qMin(kProgressCeiling, progress + (runsOn ? 2 : 1)));
        clock->sleepMs(kCycleMs);

        if (!wait.address.isEmpty() && signInRefusedAddresses().contains(wait.address)) {
            QCOMMON_LOG(Error, "[RURIRer] CZELKRaidAPI::%s %s refuses the sign-in after its restart",
                        wait.operation, qUtf8Printable(id));
            outcome = wait.signInRefused;
            break;
        }
        if (!isDeviceExisted(id))
            continue;
        const ReturnLook look = wait.look();
        if (look.verdict == ReturnLook::KeepWaiting)
            continue;
        if (look.verdict == ReturnLook::SearchNow) {
            nextSearch = cycle + 1;
            continue;
        }
        outcome = look.outcome;
        break;
    }
    setAwaitedUnreachable(id, false);
    {
        QMutexLocker data(&m_dataMutex);
        m_returnAwaited.removeOne(id);
    }
    takeHandleBack();
    QCOMMON_LOG(Info, "[RURIRer] CZELKRaidAPI::%s %s after %d s: %d", wait.operation, qUtf8Printable(id),
                qMin(cycle + 1, cycles), outcome);
    return outcome;
}

int CZELKRaidAPI::askReturned(const QString &id, const char *operation, int unregistered,
                              const std::function<int(RuriRerManBase *)> &question)
{
    takeHandleBack();
    const int answer = route(id, unregistered, [&question](const _RURIRER_CONTROLLER_INFO &entry) {
        return question(entry.manager);
    });
    lockHandle(false);
    QCOMMON_LOG(Info, "[RURIRer] CZELKRaidAPI::%s %s answers again: %d", operation, qUtf8Printable(id),
                answer);
    return answer;
}

void CZELKRaidAPI::takeHandleBack()
{
    // Taken back from whoever has it (the poller) for the caller, which lent it. The poller lets it have
    // the flag before its next pass.
    ++m_handleWanted;
    while (isHandleLocked() || !lockHandle(true))
        Qcommon::Clock::instance()->sleepMs(kRetryMs);
    --m_handleWanted;
}

bool CZELKRaidAPI::isAwaitedUnreachable(const QString &id) const
{
    QString sentTo;
    {
        QMutexLocker data(&m_dataMutex);
        if (m_awaitedUnreachable.contains(id))
            return true;
        const auto sent = m_firmwareSent.constFind(id);
        if (sent == m_firmwareSent.cend())
            return false;
        sentTo = *sent;
    }
    // An update's request keeps its enclosure registered until it gives up, a minute or more after the
    // link went (the poller, which would drop it, waits for the update); its address leaves what discovery
    // finds on the links within seconds.
    RegistryReadLocker lock(this);
    return !m_registry.contains(id) || (!sentTo.isEmpty() && !m_addresses.contains(sentTo));
}

void CZELKRaidAPI::setAwaitedUnreachable(const QString &id, bool unreachable)
{
    QMutexLocker data(&m_dataMutex);
    m_awaitedUnreachable.removeAll(id);
    if (unreachable)
        m_awaitedUnreachable << id;
}

void CZELKRaidAPI::dropEntry(const QString &id)
{
    EntryRef stale;
    {
        RegistryWriteLocker lock(this);
        stale = m_registry.take(id);
        noteArrivals();
    }
    stale.reset();
    freeRetiredEntries();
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
