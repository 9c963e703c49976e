/*
 * Keeps one refusal per address behind a mutex: refused() sets the time before which due() answers
 * false for the same cause, and signedIn() drops the entry.
 */
#include "SignInPacer.h"

#include "Clock.h"

#include <QCryptographicHash>
#include <QMutexLocker>

QByteArray SignInPacer::causeOf(const QString &password)
{
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256);
}

bool SignInPacer::due(const QString &address, const QByteArray &cause) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_refusals.constFind(address);
    if (it == m_refusals.cend() || it->cause != cause)
        return true;
    return Qcommon::Clock::instance()->monotonicMs() >= it->nextMs;
}

bool SignInPacer::refused(const QString &address, const QByteArray &cause)
{
    QMutexLocker lock(&m_mutex);
    const qint64 now = Qcommon::Clock::instance()->monotonicMs();
    auto it = m_refusals.find(address);
    // Another cause overwrites the entry, so going back to an earlier password counts as a first
    // refusal again.
    const bool first = it == m_refusals.end() || it->cause != cause;
    if (first) {
        it = m_refusals.insert(address, Refusal());
        it->cause = cause;
        it->pauseMs = kFirstPauseMs;
    } else {
        // Repeated refusals wait 15, 30, 60, 120, 240 and 480 seconds, then stay at 600, since 960
        // is capped.
        it->pauseMs = qMin(it->pauseMs * 2, kLongestPauseMs);
    }
    it->nextMs = now + it->pauseMs;
    return first;
}

void SignInPacer::signedIn(const QString &address)
{
    QMutexLocker lock(&m_mutex);
    m_refusals.remove(address);
}

void SignInPacer::askAgain()
{
    QMutexLocker lock(&m_mutex);
    // The pauses start again from the first, but a refusal already logged is not logged again.
    for (Refusal &refusal : m_refusals) {
        // refused() doubles before it waits, so 7500 becomes the first pause of 15000.
        refusal.pauseMs = kFirstPauseMs / 2;
        refusal.nextMs = 0;
    }
}
