// Controller enclosures' set-up and the wait for its outcome, the handle flag lent meanwhile, and the run
// time stamp.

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
    // The enclosure is looked for from the first second on: it may be back, or refuse the password,
    // long before a fixed wait would end. After a finished set-up its stale entry (not set up) stays
    // until a rebuild replaces it, so the progress goes on meanwhile: it counts as back only once it is
    // registered set up. After a lost answer the stale entry says nothing of what the enclosure does
    // now: it goes, and what a new registration finds is asked.
    const auto exiting = [this] {
        const MainWindowServices *window = mainWindow();
        return window && window->isExiting();
    };
    const char *operation = recover ? "runRecoverDevice" : "runInitDevice";
    if (answerLost)
        QCOMMON_LOG(Error, "[RURIRer] CZELKRaidAPI::%s the answer of %s was lost; waiting for it to answer",
                    operation, qUtf8Printable(id));

    if (answerLost)
        dropEntry(id);

    // The poller has the handle flag for the whole wait, not a second at a time: its rescans, which
    // bring the enclosure back, run as soon as they are asked for. The wait only looks at the
    // registry; it takes the flag back to ask the enclosure itself.
    lockHandle(false);
    bool holding = false;
    Qcommon::Clock *clock = Qcommon::Clock::instance();
    bool lost = answerLost;
    int outcome = kRestartNotFound;
    int nextSearch = 0;
    const int cycles = kRestartProgressCycles + kRestartDiscoverCycles;
    for (int cycle = 0; cycle < cycles && !exiting(); ++cycle) {
        // Searched at once and again now and then: the restarted enclosure answers the finder
        // set up, and the rebuild that follows signs in (or is refused).
        if (cycle >= nextSearch) {
            if (MainWindowServices *window = mainWindow())
                window->requestControllerDiscovery();
            nextSearch = cycle + kSetUpSearchCycles;
        }
        // A finished set-up runs the progress on by 2 a second, a lost one creeps by 1 every other second.
        const int progress = firmwareUpdateProgressPercentage(id);
        if (progress < kProgressCeiling && (!lost || cycle % 2 == 0))
            setFirmwareProgressPercentage(id, qMin(kProgressCeiling, progress + (lost ? 1 : 2)));
        clock->sleepMs(kCycleMs);

        if (!address.isEmpty() && signInRefusedAddresses().contains(address)) {
            QCOMMON_LOG(Error, "[RURIRer] CZELKRaidAPI::%s %s refuses the sign-in after its restart",
                        operation, qUtf8Printable(id));
            outcome = kRestartSignInRefused;
            break;
        }
        if (!isDeviceExisted(id))
            continue;
        if (getDeviceInitState(id) == RURIRER_INIT_STATE_READY) {
            outcome = lost ? kSetUpSeenOnceBack : 0;
            break;
        }
        if (!lost)
            continue; // not restarted yet
        // Back and not set up: whether its set-up still runs, has finished or never took is asked.
        takeHandleBack(holding);
        const int followed
            = route(id, int(SetUpResult::AnswerLost), [recover](const _RURIRER_CONTROLLER_INFO &entry) {
                  return entry.manager->followSetUp(recover);
              });
        lockHandle(false);
        holding = false;
        QCOMMON_LOG(Info, "[RURIRer] CZELKRaidAPI::%s %s answers again: %d", operation, qUtf8Printable(id),
                    followed);
        if (followed == SetUpResult::AnswerLost)
            continue;
        if (followed == SetUpResult::Finished) {
            // Seen to its end after all: the enclosure restarts now.
            lost = false;
            nextSearch = cycle + 1;
            continue;
        }
        outcome = followed == SetUpResult::NotStarted ? kSetUpNotTaken : followed;
        break;
    }
    takeHandleBack(holding);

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

void CZELKRaidAPI::takeHandleBack(bool &holding)
{
    // Handed back to the caller as it lent it, so its release does not clear another holder's. The
    // poller lets it have the flag before its next pass.
    if (holding)
        return;
    ++m_handleWanted;
    while (!holding) {
        if (!isHandleLocked() && lockHandle(true))
            holding = true;
        else
            Qcommon::Clock::instance()->sleepMs(kRetryMs);
    }
    --m_handleWanted;
}

QString CZELKRaidAPI::dropEntry(const QString &id)
{
    QString address;
    EntryRef stale;
    {
        RegistryWriteLocker lock(this);
        stale = m_registry.take(id);
    }
    if (stale && stale->info) {
        QMutexLocker data(&m_dataMutex);
        address = RuriRer::textOf(stale->info->ipAddress, sizeof stale->info->ipAddress);
    }
    stale.reset();
    freeRetiredEntries();
    return address;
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
