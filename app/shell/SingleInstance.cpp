/*
 * Decides whether this start becomes the running instance or hands over to one that already runs.
 * claim() tries the lock first and, only if another process holds it, sends a show request to the
 * socket in the same folder, repeating both until one succeeds or the time is up.
 */
#include "SingleInstance.h"

#include "Clock.h"
#include "SingleAppServer.h"

#include <QDir>

namespace SingleInstance {

QString serverName(const QString &folder)
{
    return QDir(folder).filePath(QString::fromLatin1(SingleAppServerName));
}

bool startHidden(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        // The whole argument must match: "/HIDE" and "-H" count, "--hide" does not.
        const QString option = argument.toLower();
        if (option == QLatin1String("/hide") || option == QLatin1String("-h"))
            return true;
    }
    return false;
}

} // namespace SingleInstance

namespace {
const char kUnguarded[] = "Zelk Halvenor starts without checking for a running copy: %1";
} // namespace

InstanceClaim::InstanceClaim(const QString &folder, const QString &folderProblem)
    : m_folder(folder)
    , m_message(folder.isEmpty() ? QString::fromLatin1(kUnguarded).arg(folderProblem) : QString())
    , m_lock(folder.isEmpty() ? QString()
                              : QDir(folder).filePath(QString::fromLatin1(SingleInstance::LockName)))
{
}

QString InstanceClaim::serverName() const
{
    // QDir takes an empty path as the current directory, so without this test the socket would be
    // named there.
    return m_folder.isEmpty() ? QString() : SingleInstance::serverName(m_folder);
}

InstanceClaim::Outcome InstanceClaim::claim(qint64 waitMs)
{
    // The lock has no path in this case and must not be tried; the constructor has already set the
    // message.
    if (m_folder.isEmpty())
        return Outcome::Unguarded;
    Qcommon::Clock *clock = Qcommon::Clock::instance();
    const qint64 deadline = clock->monotonicMs() + waitMs;
    for (;;) {
        switch (m_lock.tryTake()) {
        case InstanceLock::State::Taken:
            m_message.clear();
            return Outcome::First;
        case InstanceLock::State::Failed:
            m_message = QString::fromLatin1(kUnguarded)
                            .arg(m_lock.path() + QStringLiteral(": ") + m_lock.errorString());
            return Outcome::Unguarded;
        case InstanceLock::State::HeldElsewhere:
            break;
        }
        // The running instance listens once its window is built; until then the request is tried
        // again, and if that instance ends meanwhile this one takes the lock.
        SingleAppClient client(serverName());
        if (client.sendShowWindowReq()) {
            m_message
                = QStringLiteral("Zelk Halvenor is already running: its window is brought to the front.");
            return Outcome::Shown;
        }
        // Checked only after a lock try and a request, so even a wait of 0 makes one attempt of
        // each.
        const qint64 left = deadline - clock->monotonicMs();
        if (left <= 0) {
            m_message
                = QStringLiteral("Zelk Halvenor is already running, but its window could not be reached.");
            return Outcome::NotReached;
        }
        // Never sleeps past the deadline: with 40 ms left it sleeps 40, not 100, then makes one
        // last round.
        clock->sleepMs(qMin(left, RetryMs));
    }
}
